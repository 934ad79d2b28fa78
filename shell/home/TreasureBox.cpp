// SPDX-License-Identifier: MIT
#include "shell/home/TreasureBox.h"

#include <algorithm>

void TreasureBoxTimer::Start(std::int64_t openedTicks) {
    bonusFlg_ = true;
    timeCheck_ = 0;
    timeBonus_ = openedTicks;
}

TreasureBoxTimer::Change TreasureBoxTimer::Update(std::int64_t nowTicks) {
    if (!bonusFlg_) return Change::None;
    // Whole minutes, the fraction dropped (toward zero).
    const std::int64_t minutes = (nowTicks - timeBonus_) / kTicksPerMinute;
    // At 7.5 minutes the count is 7, reported once as Hidden, then None until minute 8. An opening
    // less than a minute ahead also counts as 0.
    if (minutes == timeCheck_) return Change::None;
    if (minutes < 0) {
        timeCheck_ = 0;
        timeBonus_ = nowTicks;
        return Change::Restarted;
    }
    if (minutes < kMinutes) {
        timeCheck_ = static_cast<int>(minutes);
        return Change::Hidden;
    }
    bonusFlg_ = false;
    return Change::Shown;
}

namespace {
int DrawItem(Random& random) {
    const int a = random.Int(0, 99);
    const int b = random.Int(0, 99);
    if (a <= 19) {
        if (b <= 9) return 12;  // rank up potion
        if (b <= 54) return random.Int(10, 11);
        return random.Int(13, 14);  // breath of life, ore soul
    }
    if (b <= 39) return random.Int(22, 28);  // any seed
    switch (random.Int(0, 2)) {
        case 1: return 24;
        case 2: return 26;
        default: return 22;
    }
}
}  // namespace

TreasureReward DrawTreasureReward(Random& random, const DataStorage& data) {
    TreasureReward r;
    r.item = DrawItem(random);
    r.count = random.Int(1, 3);
    const std::int64_t f =
        static_cast<std::int64_t>(data.GetQuestFood(data.QuestListMax)) * static_cast<std::int64_t>(data.Guild_Member_ID.size());
    if (f > 0) {
        // With f = 100 the food lies between 300 and 499. Near the cap, lo is held to hi so the
        // range never turns around.
        const std::int64_t hi = std::min<std::int64_t>(5 * f - 1, DataStorage::kFoodMax);
        const std::int64_t lo = std::min<std::int64_t>(3 * f, hi);
        r.food = random.Int(static_cast<int>(lo), static_cast<int>(hi));
    }
    r.mana = random.Int(10, 20);
    return r;
}

void GrantTreasureReward(DataStorage& data, const TreasureReward& reward) {
    if (reward.item > 0 && reward.item < static_cast<int>(data.ItemList.size()))
        data.ItemList[reward.item] = ClampedAdd(data.ItemList[reward.item], reward.count, DataStorage::kItemMax);
    data.food = ClampedAdd(data.food, reward.food, DataStorage::kFoodMax);
    data.mana = ClampedAdd(data.mana, reward.mana, DataStorage::kManaMax);
    data.SaveAll({"ItemList", "food", "mana"});
}
