// SPDX-License-Identifier: MIT
#include "shops/reborn/RebirthRules.h"

#include <algorithm>

namespace Rebirth {

bool CanBeReborn(const MemberData& m) { return m.level >= kMinLevel; }

int SharePercent(std::int32_t tensei) { return static_cast<int>(std::min<std::int64_t>(10LL * tensei + 10, 100)); }

int StonesHeld(const DataStorage& data) {
    return kStoneItem < static_cast<int>(data.ItemList.size()) ? data.ItemList[kStoneItem] : 0;
}

bool Reborn(DataStorage& data, std::int32_t memberNo, MemberData& m) {
    if (StonesHeld(data) < 1 || !CanBeReborn(m)) return false;
    // Single precision, with the count before this rebirth.
    const float factor = std::min(0.1f * static_cast<float>(m.tensei) + 0.1f, 1.0f);
    // At the largest count it stays put instead of overflowing.
    if (m.tensei < INT32_MAX) m.tensei += 1;
    // Fractions are cut off: with tensei 2 before the rebirth the factor is 0.3, and a stat of 505
    // becomes 151.
    for (std::int32_t* stat : {&m.hp, &m.atk, &m.def, &m.spd})
        *stat = static_cast<std::int32_t>(static_cast<float>(*stat) * factor);
    m.level = 1;
    m.exp = GetNextLevelEXP(1);
    // StonesHeld above has already shown that the list reaches this slot.
    data.ItemList[kStoneItem] -= 1;
    SaveGroup group(data.Store());
    SaveMember(data.Store(), memberNo, m);
    data.Save("ItemList");
    return true;
}

}  // namespace Rebirth
