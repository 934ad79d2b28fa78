// SPDX-License-Identifier: MIT
#include "shell/home/HomeQuestBonus.h"

namespace home_bonus {

void Accept(DataStorage& data, Random& random) {
    data.AdsBonusCnt = random.Int(10, 20);
    data.AdsBonusFlg = 1;
    data.SaveAll({"AdsBonusCnt", "AdsBonusFlg"});
}

void Decline(DataStorage& data, Random& random) {
    data.AdsBonusCnt = random.Int(25, 40);
    data.Save("AdsBonusCnt");
}

}  // namespace home_bonus
