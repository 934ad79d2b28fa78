// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "quests/battle/BattleDrops.h"
#include "quests/battle/BattleLog.h"
#include "state/DataStorage.h"

// What the boss fight leaves for the boss page and the day end.
struct BossBattleResult {
    std::int32_t BossQuestNo = 0;
    std::int32_t BossHP = 0;
    std::int32_t BossMaxHP = 0;
    std::int64_t BossEXP = 0;           // total paid to the party (0 if the boss never fell)
    std::array<bool, 5> BossLevelup{};  // per party slot: levelled up in this fight
    std::string BossLogText;            // in the game's language, with colour tags
    std::int32_t BossResult = 0;        // 1 boss beaten, 2 party annihilated
    // The fight's drops, sorted by item number; the day end adds them to the
    // day's lists (the log's summary lines already name them).
    BattleDrops drops;
};

// The party (member numbers in roster order; the first five fight) against
// the boss of data.QuestBoss. Healing items come from data.ItemList; level-ups
// are saved at once. A party with no living member loses at once. An
// unwritten log leaves BossLogText empty and changes nothing else.
BossBattleResult RunBossBattle(DataStorage& data, Random& random, const std::vector<std::int32_t>& bossMemberIDList,
                               LogWriting writing = LogWriting::Written);
