// SPDX-License-Identifier: MIT
#include "quests/dayend/DayFactors.h"

bool WishesApply(const DataStorage& data) {
    for (std::int32_t state : data.Guild_Member_State)
        if (state < 50) return true;
    return false;
}

DayFactors PrepareDayFactors(DataStorage& data) {
    DayFactors f = kPlainDay;
    if (WishesApply(data)) {
        const int wishes = data.LuckyFlg;
        struct Wish {
            bool wanted;
            int cost;
            int factor;
            int value;
        };
        // The order decides who gets scarce mana: with wishes 5 and 2 mana, the first wish takes 1
        // and the third, costing 2, is skipped.
        const Wish order[] = {
            {wishes % 2 == 1, 1, 0, 2},
            {wishes % 4 >= 2, 2, 1, 30},
            {wishes % 8 >= 4, 2, 2, 2},
            {wishes >= 8, 1, 3, 2},
        };
        for (const Wish& w : order) {
            if (!w.wanted || data.mana < w.cost) continue;
            data.mana -= w.cost;
            f[w.factor] = w.value;
        }
    }
    if (data.AdsBonusFlg >= 1) {
        data.AdsBonusFlg = 0;
        f[0] *= 3;
        f[2] *= 3;
        f[3] *= 3;
    }
    return f;
}
