// SPDX-License-Identifier: MIT
#include "members/MemberPanels.h"

#include "kit/MemberCard.h"
#include "kit/Palette.h"

namespace MemberPanels {
namespace {

void Place(Widget& w, float left, float bottom, float right, float top, float anchorRight = 0) {
    w.Anchors(0, 1, anchorRight, 1).Offsets(left, bottom, right, top);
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

kit::MemberCard AddCard(Widget& win) {
    const kit::MemberCard card = kit::BuildMemberCard(win);
    Place(card.image, 24, -270, 204, -90);
    Place(card.rank, 14, -140, 74, -80);
    Place(card.level, 224, -128, 350, -90);
    Place(card.tensei, 350, -128, -16, -90, 1);
    card.tensei.fontSize = 24;
    Place(card.weapon, 228, -190, 284, -134);
    Place(card.armor, 306, -190, 362, -134);
    Place(card.name, 224, -256, -16, -220, 1);
    card.name.wrap = false;  // a long name shrinks on its line
    Place(card.job, 224, -290, -16, -258, 1);
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? 0 : 0.5f, top = -298 - 40.f * (i / 2);
        card.stats[i]->Anchors(x, 1, x + 0.5f, 1).Offsets(28, top - 36, -8, top);
    }
    return card;
}

PortraitMessage AddPortraitMessage(Widget& win, int textSize, float margin) {
    Widget& image = win.AddImage("Image").Anchors(0.5f, 1, 0.5f, 1).Offsets(-100, -230, 100, -30);
    Widget& text = win.AddText("Text", "", textSize).Anchors(0, 0, 1, 1).Offsets(margin, 120, -margin, -240);
    return {image, text};
}

SkillTexts AddSkillLines(Widget& win, const kit::MemberCard& card, const SkillLines& at) {
    constexpr float kGap = 2;  // between a name line and its description
    Widget& jobSkill =
        LeftText(win, "JobSkill", 26, palette::kGold).Anchors(0, 1, 1, 1).Offsets(28, at.jobTop - at.lineHeight, -16, at.jobTop);
    const float jobText = at.jobTop - at.lineHeight - kGap;
    Widget& jobSkillText = LeftText(win, "JobSkillText", 22, colors::White)
                               .Anchors(0, 1, 1, 1)
                               .Offsets(44, jobText - at.jobTextHeight, -20, jobText);
    jobSkillText.valign = VAlign::Top;
    SkillTexts texts{jobSkill, jobSkillText, {}};
    for (int i = 0; i < 3; ++i) {
        const float top = at.skillTop - at.pitch * i;
        card.skills[i]->Anchors(0, 1, 1, 1).Offsets(28, top - at.lineHeight, -16, top).color = palette::kGold;
        const float text = top - at.lineHeight - kGap;
        texts.skillTexts[i] = &LeftText(win, "Skill" + std::to_string(i + 1) + "Text", 22, colors::White)
                                   .Anchors(0, 1, 1, 1)
                                   .Offsets(44, text - at.skillTextHeight, -20, text);
        texts.skillTexts[i]->valign = VAlign::Top;
    }
    return texts;
}

void SkillTexts::Fill(const DataStorage& data, int job, const int (&skills)[3]) const {
    jobSkill.text = data.Tr("Special move : ", "必殺技：") + data.GetJobSkillName(job);
    jobSkillText.text = data.GetJobSkillText(job);
    for (int i = 0; i < 3; ++i) skillTexts[i]->text = data.GetSkillText(skills[i]);
}

std::string RebirthLine(const DataStorage& data, int tensei) {
    // The Japanese line has a counter after the number, so a translated prefix alone would not do.
    return data.IsJapanese() ? "転生回数：" + std::to_string(tensei) + "回" : "Reincarnation:" + std::to_string(tensei);
}

}  // namespace MemberPanels
