// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <string>

#include "platform/Widget.h"
#include "state/DataStorage.h"

// What one block of the smithy's dialog (weapon or armour) shows for the
// member's current level: the next level, the bonus it brings, and up to
// three requirement lines (ore, material, money), each white when the guild
// has enough and red when it has not.
namespace Smithy {

struct BlockLine {
    std::string sprite = "Others/NoneImage";
    std::string text;
    Color color = colors::White;
};

struct BlockView {
    std::string levelText;  // "Lv4", or "LvMax"
    Color levelColor = colors::White;
    std::string effect;  // "ATK+9%" .. "ATK+30%"
    std::array<BlockLine, 3> lines;
};

BlockView DrawBlock(const DataStorage& data, int job, int equip, int level);

}  // namespace Smithy
