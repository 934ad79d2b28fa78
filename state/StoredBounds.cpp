// SPDX-License-Identifier: MIT
#include "state/StoredBounds.h"

#include "state/DataStorage.h"

namespace stored_bounds {

void BoundGameState(DataStorage& d) {
    d.food = Count(d.food, DataStorage::kFoodMax);
    d.mana = Count(d.mana, DataStorage::kManaMax);
    d.Max_Member = Level(d.Max_Member, 1, kMostMembers);
    d.DormitoryLevel = Level(d.DormitoryLevel, 1, kBuildingTop);
    d.BlacksmithLevel = Level(d.BlacksmithLevel, 1, kBuildingTop);
    d.TrainingRoom = Level(d.TrainingRoom, 0, 1);
    d.GuildShopLevel = Level(d.GuildShopLevel, 0, kGuildShopTop);
    d.LuckyStatue = Level(d.LuckyStatue, 0, 1);
    d.QuestListMax = Level(d.QuestListMax, 1, kLastQuest);
    d.QuestBoss = Level(d.QuestBoss, 0, kLastQuest);
    d.QuestBossMax = Level(d.QuestBossMax, 0, kLastQuest);
    d.QuestBonusNo = Level(d.QuestBonusNo, 50, 52);
    d.LuckyFlg = Count(d.LuckyFlg, 15);
    d.AdsBonusFlg = Count(d.AdsBonusFlg, 1);
    d.Total_Day = Level(d.Total_Day, 1, DataStorage::kTotalMax);
    d.Total_Monster = Count(d.Total_Monster, DataStorage::kTotalMax);
    d.Total_Reward = Count(d.Total_Reward, DataStorage::kTotalMax);
    for (std::size_t i = 1; i < d.ItemList.size(); ++i) d.ItemList[i] = Count(d.ItemList[i], DataStorage::kItemMax);
}

}  // namespace stored_bounds
