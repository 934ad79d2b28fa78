// SPDX-License-Identifier: MIT
#include "quests/dayend/DayTotals.h"

#include <algorithm>
#include <climits>

#include "kit/NumberText.h"
#include "state/ItemCatalogue.h"
#include "state/MoneyRules.h"

namespace {

// Adds with the limit on top only: food may stay below 0 (the home only
// starts a day it can feed), and nothing is raised from below.
std::int32_t AtMost(std::int64_t value, std::int32_t limit) {
    // Clamping happens in 64 bits, before the cast: 2,000,000,000 + 500,000,000 would not fit 32
    // bits, but here it simply becomes the limit.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, limit));
}

void PayDropsAndGold(DataStorage& d, DayRecord& day) {
    day.drops.SortByItem();
    day.AllDropText = day.drops.Text(d);
    std::int64_t food = d.food;
    std::int64_t mana = d.mana;
    std::vector<std::int64_t> items(d.ItemList.begin(), d.ItemList.end());
    for (std::size_t k = 0; k < day.drops.DropItemID.size(); ++k) {
        const std::int32_t item = day.drops.DropItemID[k];
        const std::int64_t count = day.drops.DropItemCnt[k];
        if (item == ItemCatalogue::kFood) {
            food += count;
        } else if (item == ItemCatalogue::kManastone) {
            mana += count;
        } else if (item >= 0 && static_cast<std::size_t>(item) < items.size()) {
            items[item] += count;
        }
    }
    d.money = money_rules::AfterReward(d.money, day.TotalGold);
    d.food = AtMost(food - day.food_cost, DataStorage::kFoodMax);
    d.mana = AtMost(mana, DataStorage::kManaMax);
    for (std::size_t k = 0; k < items.size(); ++k) d.ItemList[k] = AtMost(items[k], DataStorage::kItemMax);
}

// Bonus quests rotate 50, 51, 52 and back to 50. A newly drawn countdown loses its first day in
// the same call, so a drawn 5 is saved as 4.
void AdvanceBonusQuest(DataStorage& d, const DayRecord& day, Random& random) {
    if (day.BonusFlg) {
        for (std::int32_t& state : d.Guild_Member_State)
            if (state >= 50 && state <= 99) state = 0;
        d.Save("Guild_Member_State");
        d.QuestBonusNo = (d.QuestBonusNo == 50) ? 51 : (d.QuestBonusNo == 51) ? 52 : 50;
        d.Save("QuestBonusNo");
        d.QuestBonusCnt = random.Int(kBonusCountdownMin, kBonusCountdownMax);
    }
    if (d.QuestBonusCnt > 0) {
        d.QuestBonusCnt -= 1;
        if (d.QuestBonusCnt == 0) {
            d.FirstFormFlg += "B" + kit::TwoDigits(d.QuestBonusNo);
            d.Save("FirstFormFlg");
        }
    }
    d.Save("QuestBonusCnt");
}

// Total_Day is tested after its increase, so "S01" is added at the close that brings it to 2.
void AdvanceCounters(DataStorage& d, const DayRecord& day) {
    d.AdsBonusCnt = ClampedAdd(d.AdsBonusCnt, -1, INT32_MAX, INT32_MIN);
    d.Save("AdsBonusCnt");
    d.Total_Day = ClampedAdd(d.Total_Day, 1, DataStorage::kTotalMax, INT32_MIN);
    d.Save("Total_Day");
    if (d.Total_Day == 2) {
        d.FirstFormFlg += "S01";
        d.Save("FirstFormFlg");
    }
    std::int64_t monsters = 0;
    std::int64_t reward = 0;
    for (std::int32_t m : day.SelMonster) monsters += m;
    for (std::int32_t g : day.SelGold) reward += g;
    d.Total_Monster = ClampedAdd(d.Total_Monster, monsters, DataStorage::kTotalMax, INT32_MIN);
    d.Total_Reward = ClampedAdd(d.Total_Reward, reward, DataStorage::kTotalMax, INT32_MIN);
    d.Save("Total_Monster");
    d.Save("Total_Reward");
}

// QuestBoss is copied to QuestBossMax before it is cleared, so the steps below must read
// QuestBossMax. A boss without a story leaves eventName as it was.
void BossBeaten(DataStorage& d) {
    for (std::int32_t& state : d.Guild_Member_State)
        if (state >= 100) state = 0;
    d.Save("Guild_Member_State");
    d.QuestBossMax = d.QuestBoss;
    d.QuestBoss = 0;
    d.Save("QuestBossMax");
    d.Save("QuestBossID");
    if (d.QuestListMax < 23) {
        d.QuestListMax += 1;
        d.Save("QuestListMax");
    }
    d.FirstFormFlg += "Q" + kit::TwoDigits(d.QuestBossMax);
    if (const char* story = StoryAfterBoss(d.QuestBossMax); *story) d.eventName = story;
    if (d.QuestBossMax == 3) d.FirstFormFlg += "S02";
    if (d.QuestBossMax == 18 && d.TrainingRoom >= 1) d.FirstFormFlg += "S06";
    d.Save("eventName");
    d.Save("FirstFormFlg");
}

}  // namespace

const char* StoryAfterBoss(int bossNo) {
    switch (bossNo) {
        case 1: return "Quest01";
        case 2: return "Quest02";
        case 3: return "Quest03";
        case 6: return "Quest06";
        case 12: return "Quest12";
        case 18: return "Quest18";
        case 23: return "Quest23";
        default: return "";
    }
}

void CloseDay(DataStorage& d, DayRecord& day, Random& random) {
    PayDropsAndGold(d, day);
    // The group lives until CloseDay returns, so the saves made inside the helpers belong to it
    // too.
    SaveGroup group(d.Store());
    // The day-end bonus was used up when the day started; saving it here
    // keeps a kill during the battles from losing it without the day.
    d.Save("AdsBonusFlg");
    d.Save("money");
    d.Save("food");
    d.Save("mana");
    d.Save("ItemList");
    d.Save("QuestClearList");
    AdvanceBonusQuest(d, day, random);
    AdvanceCounters(d, day);
    if (day.BossResult == 1) BossBeaten(d);
}
