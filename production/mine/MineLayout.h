#pragma once
#include "platform/Widget.h"

// The mine's widgets by name: the soul counter, the ore counters, the ten
// slots (MineObject0..9 with ObjBtnSelect, ObjBtnShort, ObjBtnMine,
// ObjTimeBar and ObjBonus each), the double-yield button, the seed list,
// the shorten panel, the level panels and the help.
namespace mine_layout {
void BuildContent(Widget& root);
void BuildPanels(Widget& root);
// The harvest button of a slot drawn at `scale` (0.7 small seeds, 1.0 large).
void SetHarvestScale(Widget& button, float scale);
}  // namespace mine_layout
