// SPDX-License-Identifier: MIT
#pragma once

// What the next level of a production site costs. The forest and the mine
// price their two extensions alike: kind 1 (food quality, growth) and kind
// 2 (pantry, field), each from level 1 to 10.
namespace site_levels {
// Money for the level after `level`; 0 outside kinds 1..2 and levels 1..9.
int Price(int kind, int level);
// The site's material (Breath of life, Ore soul) for the level after `level`.
int Material(int kind, int level);
}  // namespace site_levels
