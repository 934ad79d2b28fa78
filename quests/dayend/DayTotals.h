// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Random.h"
#include "quests/dayend/DayRecord.h"
#include "state/DataStorage.h"

// The close of a day once every battle is fought: the day's drops and gold
// paid and the food eaten (all sums clamped at their limits), the bonus-quest
// cycle, the day counters and, after a won boss fight, the next quest and the
// story. Everything it changes, and the day-end bonus flag used up at the
// start, is saved in one all-or-nothing group, in the game's fixed order: a
// kill leaves either the day before or the day after in the save.
void CloseDay(DataStorage& data, DayRecord& day, Random& random);

// The story event that follows beating boss quest `bossNo`, "" for none.
const char* StoryAfterBoss(int bossNo);

// Days until the next bonus quest, drawn after one was fought.
inline constexpr int kBonusCountdownMin = 26;
inline constexpr int kBonusCountdownMax = 36;
