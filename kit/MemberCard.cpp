/*
 * Draws a member in two sizes, the large card and the grid tile, each with a Build and a Fill.
 * Build creates the widgets with empty texts; Fill finds them again by name and overwrites
 * sprites, texts and colours from the record. Build therefore has to run first, and once is
 * enough, since the same widgets can be filled again for another member. A widget renamed in one
 * must be renamed in the other.
 */
#include "kit/MemberCard.h"

#include "kit/Palette.h"
#include "platform/RichText.h"
#include "state/MemberDisplay.h"

namespace kit {
namespace {

Widget& LeftText(Widget& parent, const std::string& name, int size, Color color) {
    return parent.AddText(name, "", size).Align(TextAlign::Left).WithColor(color);
}

}  // namespace

void BuildMemberCard(Widget& win) {
    // Offsets run left, bottom, right, top from the anchors, with y growing upwards: this portrait
    // is 200 x 200 and starts 44 below the window's top.
    win.AddImage("Image").Anchors(0, 1, 0, 1).Offsets(24, -244, 224, -44);
    win.AddImage("Rank").Anchors(0, 1, 0, 1).Offsets(16, -76, 76, -16);
    Widget& weapon = win.AddImage("Weapon").Anchors(0, 1, 0, 1).Offsets(250, -150, 340, -60);
    weapon.AddText("Text", "", 22).Anchors(0, 0, 1, 0).Offsets(-10, -34, 10, 0);
    Widget& armor = win.AddImage("Armor").Anchors(0, 1, 0, 1).Offsets(370, -150, 460, -60);
    armor.AddText("Text", "", 22).Anchors(0, 0, 1, 0).Offsets(-10, -34, 10, 0);
    LeftText(win, "Level", 28, colors::White).Anchors(0, 1, 0, 1).Offsets(250, -236, 420, -196).bold = true;
    LeftText(win, "Tensei", 28, palette::kGold).Anchors(0, 1, 0, 1).Offsets(430, -236, 580, -196).bold = true;
    const char* lines[] = {"Name", "Job", "HP", "ATK", "DEF", "SPD", "Skill1", "Skill2", "Skill3"};
    // Nine lines of 46 with a step of 52 leave 6 between them: Name spans -316 to -270, and
    // Skill3, eight steps on, ends at -732.
    float top = -270;
    for (const char* line : lines) {
        LeftText(win, line, 26, colors::White).Anchors(0, 1, 1, 1).Offsets(28, top - 46, -20, top);
        top -= 52;
    }
}

void FillMemberCard(Widget& win, const MemberData& m, const DataStorage& d) {
    const bool ja = d.IsJapanese();
    win.Child("Rank").sprite = MemberDisplay::RankIconSprite(m.rank);
    win.Child("Image").sprite = MemberDisplay::PortraitSprite(m.charaNo);
    win.Child("Weapon").sprite = MemberDisplay::WeaponIconSprite(m.job);
    win.Child("Weapon/Text").text = MemberDisplay::LevelText(m.weapon);
    win.Child("Armor").sprite = MemberDisplay::ArmorIconSprite(m.job);
    win.Child("Armor/Text").text = MemberDisplay::LevelText(m.armor);
    win.Child("Level").text = MemberDisplay::LevelDetailText(m.level, ja);
    win.Child("Tensei").text = MemberDisplay::RebirthMark(m.tensei);
    // A name is free text, so it is escaped to keep characters in it from being read as rich text
    // markup.
    win.Child("Name").text = d.Tr("Name : ", "名前：") + EscapeRichText(m.name);
    win.Child("Job").text = d.Tr("Job : ", "職業：") + d.GetJobName(m.job);
    struct StatLine {
        const char* widget;
        MemberDisplay::Stat stat;
        const char* en;
        const char* ja;
    };
    static const StatLine kStats[] = {{"HP", MemberDisplay::Stat::Hp, "HP : ", "HP："},
                                      {"ATK", MemberDisplay::Stat::Atk, "ATK : ", "攻撃力："},
                                      {"DEF", MemberDisplay::Stat::Def, "DEF : ", "守備力："},
                                      {"SPD", MemberDisplay::Stat::Spd, "SPD : ", "速度："}};
    for (const StatLine& s : kStats) {
        const MemberDisplay::ShownStat shown = MemberDisplay::Boosted(m, s.stat);
        Widget& line = win.Child(s.widget);
        line.text = d.Tr(s.en, s.ja) + shown.Text();
        // Written on each fill, raised or not, so a cyan left by the previous member does not
        // stay.
        line.color = shown.color;
    }
    const int skills[] = {m.skill1, m.skill2, m.skill3};
    const int levels[] = {m.sLv1, m.sLv2, m.sLv3};
    // The Japanese labels use full-width digits, so they are listed whole, while the English ones
    // take i + 1: i = 0 fills Skill1 with "Skill[1] : " and the skill's name.
    static const char* const kSkillJa[] = {"スキル１：", "スキル２：", "スキル３："};
    for (int i = 0; i < 3; ++i) {
        const std::string label = ja ? kSkillJa[i] : "Skill[" + std::to_string(i + 1) + "] : ";
        win.Child("Skill" + std::to_string(i + 1)).text = label + d.GetSkillName(skills[i], levels[i]);
    }
}

void BuildMemberTile(Widget& p) {
    p.look = Look::Card;
    p.color = palette::kParchment;
    p.AddImage("Image").Anchors(0.5f, 1, 0.5f, 1).Offsets(-56, -124, 56, -12);
    p.AddImage("Rank").Anchors(0, 1, 0, 1).Offsets(4, -48, 48, -4);
    // Large enough to tell the quest at a glance (its picture is 4:3).
    p.AddImage("Quest").Anchors(1, 1, 1, 1).Offsets(-80, -64, -4, -4);
    // The two boxes overlap between 0.6 and 0.7 of the width; Level keeps to the left and Tensei
    // to the right, so short texts stay apart.
    p.AddText("Level", "", 24).Anchors(0, 0, 0.7f, 0).Offsets(8, 6, 0, 46).Align(TextAlign::Left).WithColor(colors::DarkText).bold =
        true;
    p.AddText("Tensei", "", 22).Anchors(0.6f, 0, 1, 0).Offsets(0, 6, -8, 46).Align(TextAlign::Right).WithColor(palette::kRibbon);
}

void HighlightMemberTile(Widget& tile, bool chosen) { tile.color = chosen ? kChosenTile : palette::kParchment; }

// Leaves Quest and the tile's colour as they were: a tile reused for another member keeps the old
// badge and mark until the screen changes them.
void FillMemberTile(Widget& p, const MemberData& m) {
    p.Child("Image").sprite = MemberDisplay::PortraitSprite(m.charaNo);
    p.Child("Level").text = MemberDisplay::LevelText(m.level);
    p.Child("Tensei").text = MemberDisplay::RebirthMark(m.tensei);
    p.Child("Rank").sprite = MemberDisplay::RankIconSprite(m.rank);
}

}  // namespace kit
