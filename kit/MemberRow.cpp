// SPDX-License-Identifier: MIT
#include "kit/MemberRow.h"

#include "kit/Palette.h"
#include "platform/RichText.h"
#include "state/MemberDisplay.h"

namespace MemberRow {
namespace {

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

Widget& AddEquip(Widget& row, const char* name, float right) {
    Widget& icon = row.AddImage(name).Anchors(1, 1, 1, 1).Offsets(right - 48, -52, right, -4);
    Widget& text = icon.AddText("Text", "", 20).Anchors(0, 0, 1, 0).Offsets(-10, -24, 10, 0);
    text.color = kRowText;
    text.bold = true;
    return icon;
}

}  // namespace

void Build(Widget& row) {
    row.sprite = kBackground;
    Widget& mask = row.AddPanel("CharaMask").Anchors(0, 0.5f, 0, 0.5f).Offsets(10, -74, 158, 74);
    mask.color = colors::Clear;
    mask.AddImage("CharaImage").Fill();
    Widget& level = mask.AddText("Level", "", 22).Anchors(0, 0, 1, 0).Offsets(6, 4, -6, 34).Align(TextAlign::Left);
    level.bold = true;
    Widget& tensei = mask.AddText("Tensei", "", 22).Anchors(0, 1, 1, 1).Offsets(6, -32, -6, -4).Align(TextAlign::Right);
    tensei.color = palette::kGold;
    tensei.bold = true;
    row.AddImage("Rank").Anchors(0, 1, 0, 1).Offsets(2, -52, 50, -4);

    const float x0 = 172;
    Widget& name = LeftText(row, "Name", 26).Anchors(0, 1, 1, 1).Offsets(x0, -44, -128, -8);
    name.bold = true;
    name.wrap = false;  // a long name shrinks on its line rather than breaking under its label
    LeftText(row, "Job", 20).Anchors(0, 1, 1, 1).Offsets(x0, -74, -124, -46);
    Widget& strip = row.AddPanel("Stats").Anchors(0, 0, 1, 0).Offsets(x0 - 8, 10, -10, 88);
    strip.look = Look::Plain;
    strip.color = Color::Rgb255(58, 38, 24, 230);
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? 0 : 0.5f, y = i / 2 == 0 ? 0.5f : 0;
        Widget& stat = strip.AddText(kStats[i].widget, "", 22).Anchors(x, y, x + 0.5f, y + 0.5f).Offsets(12, 0, -4, 0);
        stat.align = TextAlign::Left;
        stat.bold = true;
    }
    AddEquip(row, "Equip1", -66);
    AddEquip(row, "Equip2", -12);
}

void FillName(Widget& row, const MemberData& m, const DataStorage& data) {
    row.Child("Name").text = data.Tr("Name : ", "名前：") + EscapeRichText(m.name);
}

void Fill(Widget& row, const MemberData& m, const DataStorage& data) {
    row.Child("CharaMask/CharaImage").sprite = MemberDisplay::PortraitSprite(m.charaNo);
    row.Child("CharaMask/Level").text = MemberDisplay::LevelText(m.level);
    row.Child("CharaMask/Tensei").text = MemberDisplay::RebirthMark(m.tensei);
    row.Child("Rank").sprite = MemberDisplay::RankIconSprite(m.rank);
    FillName(row, m, data);
    row.Child("Job").text = data.Tr("Job : ", "職業：") + data.GetJobName(m.job);
    for (const StatLine& s : kStats) {
        const MemberDisplay::ShownStat shown = MemberDisplay::Boosted(m, s.stat);
        Widget& line = row.Child(s.widget);
        line.text = data.Tr(s.en, s.ja) + shown.Text();
        line.color = shown.color;
    }
    // A job outside 0..6 keeps the icons as they were.
    if (m.job >= 0 && m.job <= 6) {
        row.Child("Equip1").sprite = MemberDisplay::WeaponIconSprite(m.job);
        row.Child("Equip2").sprite = MemberDisplay::ArmorIconSprite(m.job);
    }
    row.Child("Equip1/Text").text = MemberDisplay::LevelText(m.weapon);
    row.Child("Equip2/Text").text = MemberDisplay::LevelText(m.armor);
}

}  // namespace MemberRow
