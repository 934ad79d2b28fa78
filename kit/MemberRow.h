// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Widget.h"
#include "state/DataStorage.h"
#include "state/MemberData.h"

// The member row shared by the member lists (roster, training hall, smithy):
// portrait with level and rebirth mark, rank icon, name, job, the four shown
// stats (raised ones in cyan) and the equipment icons with their levels.
// Widgets: CharaMask/CharaImage, CharaMask/Level, CharaMask/Tensei, Rank,
// Name, Job, Hp, Atk, Def, Spd, Equip1 (+Text), Equip2 (+Text).
namespace MemberRow {

constexpr float kHeight = 170;
inline constexpr const char* kBackground = "Others/window8";
inline constexpr const char* kHighlighted = "Others/window11";

// What a member row is made of.
struct Parts {
    Widget& row;
    Widget& image;
    Widget& level;
    Widget& tensei;
    Widget& rank;
    Widget& name;
    Widget& job;
    Widget* stats[4];  // Hp, Atk, Def, Spd
    Widget& weapon;
    Widget& weaponLevel;
    Widget& armor;
    Widget& armorLevel;
    // Draws `m` into the row in the current language.
    void Fill(const MemberData& m, const DataStorage& data) const;
    // Rewrites only the name line ("Name : " / "名前：" and the name).
    void FillName(const MemberData& m, const DataStorage& data) const;
};

// Builds the row's widgets into `row` (a list row, e.g. made by kit::FillRows
// with height kHeight) and gives it the parchment row frame.
Parts Build(Widget& row);

}  // namespace MemberRow
