// SPDX-License-Identifier: MIT
#include "quests/dayend/NextDayRule.h"

NextDayStep DecideNextDay(const DataStorage& data, std::int64_t foodNeeded) {
    // Checked first, so no offer appears while food is short.
    if (data.food < foodNeeded) return NextDayStep::NotEnoughFood;
    if (data.AdsBonusCnt <= 0) return NextDayStep::OfferQuestBonus;
    return NextDayStep::StartNextDay;
}

void AcceptQuestBonus(DataStorage& data, Random& random) {
    data.AdsBonusCnt = random.Int(6, 15);
    data.AdsBonusFlg = 1;
    data.SaveAll({"AdsBonusCnt", "AdsBonusFlg"});
}

void DeclineQuestBonus(DataStorage& data, Random& random) {
    data.AdsBonusCnt = random.Int(15, 30);
    data.Save("AdsBonusCnt");
}
