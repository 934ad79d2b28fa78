// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/Random.h"
#include "quests/battle/BattleDrops.h"
#include "quests/battle/BattleLog.h"
#include "state/DataStorage.h"
#include "state/MemberData.h"

// The day's bonus factors of regular quests: gold multiplier, drop-rate bonus,
// experience multiplier, clear-count step (the same array as the day end's).
using BattleFactors = std::array<int, 4>;

// What a member's quest leaves behind for the day end to record.
struct QuestBattleResult {
    std::int32_t questNo = 0;
    std::int32_t memberNo = 0;
    // The member's saved record as it stood after the quest (levels included).
    MemberData member;
    std::int32_t hp = 0;  // current HP at the end (0 when fallen)
    std::int32_t maxHp = 0;
    std::int32_t kills = 0;
    std::int64_t exp = 0;  // experience paid for kills in this quest
    bool levelUp = false;  // at least one level gained
    // Current HP above 0, or quest 50 with at least one kill.
    bool success = false;
    // Quest 50..52 was fought: the day end sets its BonusFlg from this.
    bool BonusFlg = false;
    // Picked-up items in order of first drop (unsorted; the day end sorts them
    // and keeps them only on success). Food is item 200, manastones 201.
    BattleDrops drops;
    // The battle log in the game's language at the time of the fight, with
    // "<color=...>" tags, one message after another, each ending in "\n".
    std::string log;
};

// One member fights quest `questNo` (1..23, 50..52) alone. Loads the member's
// record by number from the save store; a missing record gives a default one,
// which starts with 0 HP and fails without fighting. Healing items 1..5 are
// taken from data.ItemList as they are used (not saved here: the day end
// saves ItemList); every level-up is saved to the member's record at once.
// An unwritten log leaves `log` empty and changes nothing else.
QuestBattleResult RunQuestBattle(DataStorage& data, Random& random, std::int32_t memberNo, std::int32_t questNo,
                                 const BattleFactors& luckyFlg, LogWriting writing = LogWriting::Written);
