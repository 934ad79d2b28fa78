// SPDX-License-Identifier: MIT
#include "members/SkillLevels.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// Both bounds are included.
struct Tier {
    int lo, hi;
};

struct LevelGroup {
    std::initializer_list<int> skills;
    std::array<Tier, 5> tiers;
    const char* range;
};

// Neighbouring tiers of the first group share their bounds 10, 20, 30, 40.
const LevelGroup kGroups[] = {
    {{1, 2, 3, 4, 36, 42}, {{{1, 10}, {10, 20}, {20, 30}, {30, 40}, {40, 50}}}, "1~50"},
    {{5}, {{{1, 4}, {5, 8}, {9, 12}, {13, 16}, {17, 20}}}, "1~20"},
    {{6, 7, 11, 12, 13, 41, 45}, {{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}}, "1~10"},
    {{8, 31, 34, 35, 43}, {{{1, 6}, {7, 12}, {13, 18}, {19, 24}, {25, 30}}}, "1~30"},
    {{9, 10, 32, 33}, {{{1, 20}, {21, 40}, {41, 60}, {61, 80}, {81, 100}}}, "1~100"},
    {{14, 15, 16, 17, 18, 19, 37, 38}, {{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}}, "1~5"},
};

constexpr int kCountSkill = 44;  // its strength is a count, with a split of its own

// Returns null for a number in no group; both callers check for it.
const LevelGroup* GroupOf(int skill) {
    for (const LevelGroup& g : kGroups)
        if (std::find(g.skills.begin(), g.skills.end(), skill) != g.skills.end()) return &g;
    return nullptr;
}

// The limits are running totals of the tier chances in thousandths: 320, then 250, 200 and 150
// more, leaving 80 for the last tier.
int TierOf(int roll) {
    if (roll < 320) return 0;
    if (roll < 570) return 1;
    if (roll < 770) return 2;
    if (roll < 920) return 3;
    return 4;
}

}  // namespace

int GetSkillLevel(Random& random, int skill) {
    const int roll = random.Int(0, 999);
    if (skill == kCountSkill) return roll < 600 ? 1 : roll < 950 ? 2 : 3;
    const LevelGroup* group = GroupOf(skill);
    if (!group) return 0;
    // For skill 5 a roll of 600 gives tier 2, so the strength is drawn from 9 to 12.
    const Tier tier = group->tiers[TierOf(roll)];
    return tier.lo == tier.hi ? tier.lo : random.Int(tier.lo, tier.hi);
}

std::string GetSkillRange(int skill) {
    if (skill == kCountSkill) return "1~3";
    const LevelGroup* group = GroupOf(skill);
    return group ? group->range : "";
}
