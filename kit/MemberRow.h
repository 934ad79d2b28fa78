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

// Builds the row's widgets into `row` (a list row, e.g. made by kit::FillRows
// with height kHeight) and gives it the parchment row frame.
void Build(Widget& row);
// Draws `m` into the row in the current language.
void Fill(Widget& row, const MemberData& m, const DataStorage& data);
// Rewrites only the name line ("Name : " / "名前：" and the name).
void FillName(Widget& row, const MemberData& m, const DataStorage& data);

}  // namespace MemberRow
