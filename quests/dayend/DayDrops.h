// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "quests/battle/BattleDrops.h"
#include "state/DataStorage.h"

// Items gathered in a day end: the same parallel lists a battle keeps (item
// numbers in order of first drop, 64-bit counts), gathered over every quest
// and the boss fight.
struct DayDrops : BattleDrops {
    // Adds every entry of a battle's drops.
    void Merge(const BattleDrops& other);
    // One line per entry: name + " × " + count + "\n".
    std::string Text(const DataStorage& data) const;
};
