// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Widget.h"

// The mine's widgets by name: the soul counter, the ore counters, the ten
// slots (MineObject0..9 with ObjBtnSelect, ObjBtnShort, ObjBtnMine,
// ObjTimeBar and ObjBonus each), the double-yield button, and the seed
// list's panel (SeedPanel/Window: TitleText, SeedList, BtnSelectClose).
namespace mine_layout {
// Into the content area between the place title and the bottom bar.
void BuildContent(Widget& content);
// The seed list's shade on `root`; returns it.
Widget& BuildSeedPanel(Widget& root);
// One seed's row of the list: picture, name, stock and growth time.
void FillSeedRow(Widget& row);
// The harvest button of a slot drawn at `scale` (0.7 small seeds, 1.0 large).
void SetHarvestScale(Widget& button, float scale);
}  // namespace mine_layout
