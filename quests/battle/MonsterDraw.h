// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

#include "platform/Random.h"
#include "state/DataStorage.h"
#include "state/MonsterCatalogue.h"

// One monster for an encounter of quest `questNo` (52 picks a random open
// quest other than 1). Never a boss; an unknown quest gives an empty slot.
// Draws: the slot roll 0..99, then (quest 52 only) the quest.
Monster GetMonster(const DataStorage& data, Random& random, int questNo);

// The drop of one beaten monster: an item number, or 0 for none. `rate` adds
// percentage points to the base 30 % chance.
int GetDropItem(Random& random, int monNo, int rate);
