// SPDX-License-Identifier: MIT
#pragma once
#include "quests/battle/QuestBattle.h"
#include "quests/dayend/DayRecord.h"
#include "state/DataStorage.h"

// Records one finished quest in the day's record: success or failure, the
// remaining HP text, kills, experience, the gold (gold skill and the day's
// factor for regular quests), the drops kept on success and merged into the
// day's lists, the clear count of a regular quest, and the log. The gold is
// paid with the day's totals; only QuestClearList changes here.
void RecordQuest(DataStorage& data, DayRecord& day, const QuestBattleResult& result);

inline constexpr int kGoldSkill = 32;
inline constexpr std::int32_t kClearCountMax = 99'999;
