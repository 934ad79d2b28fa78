// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "quests/dayend/DayDrops.h"
#include "quests/dayend/DayFactors.h"

// What one quest row of the result page shows about its member, as the
// record stood after the quest.
struct QuestRowMember {
    std::int32_t memberNo = 0;
    std::int32_t charaNo = 0;
    std::int32_t level = 0;
    std::int32_t tensei = 0;
    std::string name;
    bool levelUp = false;
};

// The day's record: every quest in processing order, the day's sums and the
// boss fight. The result screens only read it.
struct DayRecord {
    // One entry per finished quest.
    std::vector<std::int32_t> SelQuestNo;
    std::vector<QuestRowMember> SelMember;
    std::vector<std::int32_t> SelResult;  // 1 success, 0 failure
    std::vector<std::string> SelHP;
    std::vector<std::int32_t> SelMonster;
    std::vector<std::int32_t> SelGold;
    std::vector<std::int32_t> SelExp;
    std::vector<std::string> SelItemText;
    std::vector<std::string> SelLogText;

    bool BonusFlg = false;
    std::int64_t food_cost = 0;
    std::int64_t food_ReCost = 0;
    std::string AllDropText;

    int success = 0;
    int failure = 0;
    std::int64_t TotalGold = 0;
    DayDrops drops;
    DayFactors LuckyFlg = kPlainDay;

    // The boss fight.
    std::vector<std::int32_t> BossMemberIDList;
    std::int32_t BossQuestNo = 0;
    std::int32_t BossHP = 0;
    std::int32_t BossMaxHP = 0;
    std::int64_t BossEXP = 0;
    std::array<bool, 5> BossLevelup{};
    std::string BossLogText;
    std::int32_t BossResult = 0;  // 0 no fight, 1 beaten, 2 annihilated

    std::size_t QuestCount() const { return SelResult.size(); }
};
