// SPDX-License-Identifier: MIT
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

MemberCard BuildMemberCard(Widget& win) {
    Widget& image = win.AddImage("Image").Anchors(0, 1, 0, 1).Offsets(24, -244, 224, -44);
    Widget& rank = win.AddImage("Rank").Anchors(0, 1, 0, 1).Offsets(16, -76, 76, -16);
    Widget& weapon = win.AddImage("Weapon").Anchors(0, 1, 0, 1).Offsets(250, -150, 340, -60);
    Widget& weaponLevel = weapon.AddText("Text", "", 22).Anchors(0, 0, 1, 0).Offsets(-10, -34, 10, 0);
    Widget& armor = win.AddImage("Armor").Anchors(0, 1, 0, 1).Offsets(370, -150, 460, -60);
    Widget& armorLevel = armor.AddText("Text", "", 22).Anchors(0, 0, 1, 0).Offsets(-10, -34, 10, 0);
    Widget& level = LeftText(win, "Level", 28, colors::White).Anchors(0, 1, 0, 1).Offsets(250, -236, 420, -196);
    level.bold = true;
    Widget& tensei = LeftText(win, "Tensei", 28, palette::kGold).Anchors(0, 1, 0, 1).Offsets(430, -236, 580, -196);
    tensei.bold = true;
    const char* lines[] = {"Name", "Job", "HP", "ATK", "DEF", "SPD", "Skill1", "Skill2", "Skill3"};
    Widget* line[9];
    float top = -270;
    for (int i = 0; i < 9; ++i) {
        line[i] = &LeftText(win, lines[i], 26, colors::White).Anchors(0, 1, 1, 1).Offsets(28, top - 46, -20, top);
        top -= 52;
    }
    return {image,
            rank,
            weapon,
            weaponLevel,
            armor,
            armorLevel,
            level,
            tensei,
            *line[0],
            *line[1],
            {line[2], line[3], line[4], line[5]},
            {line[6], line[7], line[8]}};
}

void MemberCard::Fill(const MemberData& m, const DataStorage& d) const {
    const bool ja = d.IsJapanese();
    rank.sprite = MemberDisplay::RankIconSprite(m.rank);
    image.sprite = MemberDisplay::PortraitSprite(m.charaNo);
    weapon.sprite = MemberDisplay::WeaponIconSprite(m.job);
    weaponLevel.text = MemberDisplay::LevelText(m.weapon);
    armor.sprite = MemberDisplay::ArmorIconSprite(m.job);
    armorLevel.text = MemberDisplay::LevelText(m.armor);
    level.text = MemberDisplay::LevelDetailText(m.level, ja);
    tensei.text = MemberDisplay::RebirthMark(m.tensei);
    name.text = d.Tr("Name : ", "名前：") + EscapeRichText(m.name);
    job.text = d.Tr("Job : ", "職業：") + d.GetJobName(m.job);
    struct StatLine {
        MemberDisplay::Stat stat;
        const char* en;
        const char* ja;
    };
    static const StatLine kStats[] = {{MemberDisplay::Stat::Hp, "HP : ", "HP："},
                                      {MemberDisplay::Stat::Atk, "ATK : ", "攻撃力："},
                                      {MemberDisplay::Stat::Def, "DEF : ", "守備力："},
                                      {MemberDisplay::Stat::Spd, "SPD : ", "速度："}};
    for (int i = 0; i < 4; ++i) {
        const MemberDisplay::ShownStat shown = MemberDisplay::Boosted(m, kStats[i].stat);
        stats[i]->text = d.Tr(kStats[i].en, kStats[i].ja) + shown.Text();
        stats[i]->color = shown.color;
    }
    const int skillNos[] = {m.skill1, m.skill2, m.skill3};
    const int levels[] = {m.sLv1, m.sLv2, m.sLv3};
    static const char* const kSkillJa[] = {"スキル１：", "スキル２：", "スキル３："};
    for (int i = 0; i < 3; ++i) {
        const std::string label = ja ? kSkillJa[i] : "Skill[" + std::to_string(i + 1) + "] : ";
        skills[i]->text = label + d.GetSkillName(skillNos[i], levels[i]);
    }
}

MemberTile BuildMemberTile(Widget& p) {
    p.look = Look::Card;
    p.color = palette::kParchment;
    Widget& image = p.AddImage("Image").Anchors(0.5f, 1, 0.5f, 1).Offsets(-48, -104, 48, -8);
    Widget& rank = p.AddImage("Rank").Anchors(0, 1, 0, 1).Offsets(4, -40, 40, -4);
    Widget& tensei = p.AddText("Tensei", "", 20)
                         .Anchors(1, 1, 1, 1)
                         .Offsets(-44, -34, -6, -4)
                         .Align(TextAlign::Right)
                         .WithColor(palette::kRibbon);
    Widget& name = p.AddText("Name", "", 20).Anchors(0, 1, 1, 1).Offsets(4, -134, -4, -104).WithColor(colors::DarkText);
    name.bold = true;
    Widget& job = p.AddText("Job", "", 18).Anchors(0, 1, 1, 1).Offsets(4, -161, -4, -134).WithColor(colors::DarkText);
    Widget& level =
        p.AddText("Level", "", 24).Anchors(0, 0, 1, 0).Offsets(8, 6, -70, 46).Align(TextAlign::Left).WithColor(colors::DarkText);
    level.bold = true;
    // Beside the level, below the portrait: it never hides the face. Large
    // enough to tell the quest at a glance (its picture is 4:3).
    Widget& quest = p.AddImage("Quest").Anchors(1, 0, 1, 0).Offsets(-68, 4, -4, 52);
    return {p, image, rank, tensei, name, job, level, quest};
}

void HighlightMemberTile(Widget& tile, bool chosen) { tile.color = chosen ? kChosenTile : palette::kParchment; }

void MemberTile::Highlight(bool chosen) const { HighlightMemberTile(tile, chosen); }

void MemberTile::Fill(const MemberData& m, const DataStorage& d) const {
    image.sprite = MemberDisplay::PortraitSprite(m.charaNo);
    name.text = m.name;
    job.text = d.GetJobName(m.job);
    level.text = MemberDisplay::LevelText(m.level);
    tensei.text = MemberDisplay::RebirthMark(m.tensei);
    rank.sprite = MemberDisplay::RankIconSprite(m.rank);
}

}  // namespace kit
