// SPDX-License-Identifier: MIT
#include "kit/MemberRow.h"

#include "kit/Palette.h"
#include "platform/RichText.h"
#include "state/MemberDisplay.h"

namespace MemberRow {
namespace {

// Build places exactly four of these in a two by two grid while Fill walks the whole table, so a
// further stat needs room in Build as well.
struct StatLine {
    const char* widget;
    MemberDisplay::Stat stat;
    const char* en;
    const char* ja;
};
// Member lists label DEF "防御力" (the detail panels say "守備力").
constexpr StatLine kStats[] = {{"Hp", MemberDisplay::Stat::Hp, "HP : ", "HP："},
                               {"Atk", MemberDisplay::Stat::Atk, "ATK : ", "攻撃力："},
                               {"Def", MemberDisplay::Stat::Def, "DEF : ", "防御力："},
                               {"Spd", MemberDisplay::Stat::Spd, "SPD : ", "速度："}};

// Name and job on the parchment; the stats (white, raised ones cyan) on a dark strip.
const Color kRowText = colors::DarkText;

Widget& LeftText(Widget& parent, const std::string& name, int size) {
    return parent.AddText(name, "", size).Align(TextAlign::Left).WithColor(kRowText);
}

struct Equip {
    Widget& icon;
    Widget& text;
};
Equip AddEquip(Widget& row, const char* name, float right) {
    Widget& icon = row.AddImage(name).Anchors(1, 1, 1, 1).Offsets(right - 48, -52, right, -4);
    Widget& text = icon.AddText("Text", "", 20).Anchors(0, 0, 1, 0).Offsets(-10, -24, 10, 0);
    text.color = kRowText;
    text.bold = true;
    return {icon, text};
}

}  // namespace

Parts Build(Widget& row) {
    row.sprite = kBackground;
    Widget& mask = row.AddPanel("CharaMask").Anchors(0, 0.5f, 0, 0.5f).Offsets(10, -74, 158, 74);
    mask.color = colors::Clear;
    Widget& image = mask.AddImage("CharaImage").Fill();
    Widget& level = mask.AddText("Level", "", 22).Anchors(0, 0, 1, 0).Offsets(6, 4, -6, 34).Align(TextAlign::Left);
    level.bold = true;
    Widget& tensei = mask.AddText("Tensei", "", 22).Anchors(0, 1, 1, 1).Offsets(6, -32, -6, -4).Align(TextAlign::Right);
    tensei.color = palette::kGold;
    tensei.bold = true;
    Widget& rank = row.AddImage("Rank").Anchors(0, 1, 0, 1).Offsets(2, -52, 50, -4);

    const float x0 = 172;
    Widget& name = LeftText(row, "Name", 26).Anchors(0, 1, 1, 1).Offsets(x0, -44, -128, -8);
    name.bold = true;
    name.wrap = false;  // a long name shrinks on its line rather than breaking under its label
    Widget& job = LeftText(row, "Job", 20).Anchors(0, 1, 1, 1).Offsets(x0, -74, -124, -46);
    Widget& strip = row.AddPanel("Stats").Anchors(0, 0, 1, 0).Offsets(x0 - 8, 10, -10, 88);
    strip.look = Look::Plain;
    strip.color = Color::Rgb255(58, 38, 24, 230);
    Widget* stats[4];
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? 0 : 0.5f, y = i / 2 == 0 ? 0.5f : 0;
        Widget& stat = strip.AddText(kStats[i].widget, "", 22).Anchors(x, y, x + 0.5f, y + 0.5f).Offsets(12, 0, -4, 0);
        stat.align = TextAlign::Left;
        stat.bold = true;
        stats[i] = &stat;
    }
    const Equip weapon = AddEquip(row, "Equip1", -66);
    const Equip armor = AddEquip(row, "Equip2", -12);
    return {row,         image,       level,      tensei,    rank, name, job, {stats[0], stats[1], stats[2], stats[3]},
            weapon.icon, weapon.text, armor.icon, armor.text};
}

void Parts::FillName(const MemberData& m, const DataStorage& data) const {
    name.text = data.Tr("Name : ", "名前：") + EscapeRichText(m.name);
}

void Parts::Fill(const MemberData& m, const DataStorage& data) const {
    image.sprite = MemberDisplay::PortraitSprite(m.charaNo);
    level.text = MemberDisplay::LevelText(m.level);
    tensei.text = MemberDisplay::RebirthMark(m.tensei);
    rank.sprite = MemberDisplay::RankIconSprite(m.rank);
    FillName(m, data);
    job.text = data.Tr("Job : ", "職業：") + data.GetJobName(m.job);
    for (int i = 0; i < 4; ++i) {
        const MemberDisplay::ShownStat shown = MemberDisplay::Boosted(m, kStats[i].stat);
        stats[i]->text = data.Tr(kStats[i].en, kStats[i].ja) + shown.Text();
        stats[i]->color = shown.color;
    }
    // A job outside 0..6 keeps the icons as they were.
    if (m.job >= 0 && m.job <= 6) {
        weapon.sprite = MemberDisplay::WeaponIconSprite(m.job);
        armor.sprite = MemberDisplay::ArmorIconSprite(m.job);
    }
    weaponLevel.text = MemberDisplay::LevelText(m.weapon);
    armorLevel.text = MemberDisplay::LevelText(m.armor);
}

}  // namespace MemberRow
