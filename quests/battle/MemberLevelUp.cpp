// SPDX-License-Identifier: MIT
#include "quests/battle/MemberLevelUp.h"

#include <algorithm>

#include "state/MemberData.h"

bool MLevelUp(SaveStore& store, Random& random, std::int32_t charaID, std::int64_t maxExp) {
    MemberData m = LoadMemberOrDefault(store, charaID);
    const bool up = GainExperience(m, random, maxExp);
    SaveMember(store, charaID, m);
    return up;
}

bool GainExperience(MemberData& m, Random& random, std::int64_t maxExp) {
    std::int64_t need = m.exp;  // still needed for the next level
    std::int64_t gain = maxExp;
    if (need == 0 || need > gain) {
        m.exp = static_cast<std::int32_t>(std::max<std::int64_t>(need - gain, 0));
        return false;
    }
    // Several levels may come from one kill; the surplus carries over. Level 99
    // needs nothing more (0), which ends the loop.
    do {
        LevelUpGrowth(m, random);
        gain -= need;
        need = GetNextLevelEXP(m.level);
        m.exp = static_cast<std::int32_t>(need);
    } while (need <= gain && need != 0);
    m.exp = static_cast<std::int32_t>(std::max<std::int64_t>(need - gain, 0));
    return true;
}
