/*
 * Arranges member windows by fixed offsets and fills in their skill texts. The functions find
 * widgets by name, so order matters: AddCard creates the card's widgets, AddSkillLines then moves
 * its skill names and adds the descriptions, and FillSkillLines writes into those. No state is
 * kept here; everything lives in the window passed in.
 */
#include "members/MemberPanels.h"

#include "kit/MemberCard.h"
#include "kit/Palette.h"

namespace MemberPanels {
namespace {

// Positions an existing child from the window's top edge, so vertical offsets are negative. With
// anchorRight 0, right is measured from the left edge; with 1 it is measured from the right edge,
// and -16 leaves a 16-unit margin at any window width.
void Place(Widget& win, const char* name, float left, float bottom, float right, float top, float anchorRight = 0) {
    win.Child(name).Anchors(0, 1, anchorRight, 1).Offsets(left, bottom, right, top);
}

}  // namespace

Widget& LeftText(Widget& parent, const std::string& name, int size, Color color) {
    return parent.AddText(name, "", size).Align(TextAlign::Left).WithColor(color);
}

Widget& AddTitle(Widget& win, const std::string& name) {
    Widget& t = win.AddText(name, "", 32).Anchors(0, 1, 1, 1).Offsets(16, -70, -16, -14).WithColor(palette::kGold);
    t.bold = true;
    return t;
}

void AddCard(Widget& win) {
    // This must come first, since the lines below look up the widgets it builds.
    kit::BuildMemberCard(win);
    Place(win, "Image", 24, -270, 204, -90);
    Place(win, "Rank", 14, -140, 74, -80);
    Place(win, "Level", 224, -128, 350, -90);
    Place(win, "Tensei", 350, -128, -16, -90, 1);
    win.Child("Tensei").fontSize = 24;
    Place(win, "Weapon", 228, -190, 284, -134);
    Place(win, "Armor", 306, -190, 362, -134);
    Place(win, "Name", 224, -256, -16, -220, 1);
    win.Child("Name").wrap = false;  // a long name shrinks on its line
    Place(win, "Job", 224, -290, -16, -258, 1);
    const char* stats[] = {"HP", "ATK", "DEF", "SPD"};
    for (int i = 0; i < 4; ++i) {
        // Even indices take the left half and odd ones the right; the integer division i / 2 gives
        // the row. DEF (i = 2) stands on the left with its top at -338, 40 below HP.
        const float x = i % 2 == 0 ? 0 : 0.5f, top = -298 - 40.f * (i / 2);
        win.Child(stats[i]).Anchors(x, 1, x + 0.5f, 1).Offsets(28, top - 36, -8, top);
    }
}

void AddPortraitMessage(Widget& win, int textSize, float margin) {
    win.AddImage("Image").Anchors(0.5f, 1, 0.5f, 1).Offsets(-100, -230, 100, -30);
    win.AddText("Text", "", textSize).Anchors(0, 0, 1, 1).Offsets(margin, 120, -margin, -240);
}

// Each description hangs from its name line: with jobTop -400 and lineHeight 34 the name ends at
// -434 and the text starts at -436.
void AddSkillLines(Widget& win, const SkillLines& at) {
    constexpr float kGap = 2;  // between a name line and its description
    LeftText(win, "JobSkill", 26, palette::kGold).Anchors(0, 1, 1, 1).Offsets(28, at.jobTop - at.lineHeight, -16, at.jobTop);
    const float jobText = at.jobTop - at.lineHeight - kGap;
    LeftText(win, "JobSkillText", 22, colors::White).Anchors(0, 1, 1, 1).Offsets(44, jobText - at.jobTextHeight, -20, jobText).valign =
        VAlign::Top;
    for (int i = 0; i < 3; ++i) {
        const float top = at.skillTop - at.pitch * i;
        const std::string n = "Skill" + std::to_string(i + 1);
        win.Child(n).Anchors(0, 1, 1, 1).Offsets(28, top - at.lineHeight, -16, top).color = palette::kGold;
        const float text = top - at.lineHeight - kGap;
        LeftText(win, n + "Text", 22, colors::White).Anchors(0, 1, 1, 1).Offsets(44, text - at.skillTextHeight, -20, text).valign =
            VAlign::Top;
    }
}

// The skills' name lines are not written here, only their descriptions.
void FillSkillLines(Widget& win, const DataStorage& data, int job, const int (&skills)[3]) {
    win.Child("JobSkill").text = data.Tr("Special move : ", "必殺技：") + data.GetJobSkillName(job);
    win.Child("JobSkillText").text = data.GetJobSkillText(job);
    for (int i = 0; i < 3; ++i) win.Child("Skill" + std::to_string(i + 1) + "Text").text = data.GetSkillText(skills[i]);
}

std::string RebirthLine(const DataStorage& data, int tensei) {
    // The Japanese line has a counter after the number, so a translated prefix alone would not do.
    return data.IsJapanese() ? "転生回数：" + std::to_string(tensei) + "回" : "Reincarnation:" + std::to_string(tensei);
}

}  // namespace MemberPanels
