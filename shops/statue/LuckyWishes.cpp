// SPDX-License-Identifier: MIT
#include "shops/statue/LuckyWishes.h"

namespace LuckyWishes {

int BitValue(int wish) { return wish >= 1 && wish <= kCount ? 1 << (wish - 1) : 0; }

bool IsOn(std::int32_t flags, int wish) {
    switch (wish) {
        case 1: return flags % 2 == 1;
        case 2: return flags % 4 >= 2;
        case 3: return flags % 8 >= 4;
        case 4: return flags >= 8;
        default: return false;
    }
}

bool Toggle(DataStorage& data, int wish) {
    const int v = BitValue(wish);
    if (v > 0) {
        // Testing first keeps the sum from carrying into another wish: 5 becomes 7 with wish 2 on,
        // then 5 again.
        if (IsOn(data.LuckyFlg, wish)) data.LuckyFlg -= v;
        else data.LuckyFlg += v;
    }
    data.Save("LuckyFlg");
    return IsOn(data.LuckyFlg, wish);
}

}  // namespace LuckyWishes
