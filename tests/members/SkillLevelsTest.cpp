// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "members/SkillLevels.h"
#include "platform/Random.h"

namespace {

// Answers the tier roll with `roll`, then records the range of the strength
// draw (if any) and answers its upper end.
class TierProbe final : public Random {
public:
    explicit TierProbe(int roll) : roll_(roll) {}
    int Int(int lo, int hi) override {
        // The counter goes up on each call, so only the first is treated as the tier roll.
        if (calls_++ == 0) {
            EXPECT_EQ(lo, 0);
            EXPECT_EQ(hi, 999);
            return roll_;
        }
        strength = std::make_pair(lo, hi);
        return hi;
    }
    float Real(float lo, float) override { return lo; }
    std::optional<std::pair<int, int>> strength;
    int Calls() const { return calls_; }

private:
    int roll_;
    int calls_ = 0;
};

TEST(SkillLevels, TierRollPicksTheStrengthRangeOfEachGroup) {
    struct Case {
        int skill, roll, lo, hi;
    };
    const Case cases[] = {
        {1, 319, 1, 10},  {1, 320, 10, 20},  {36, 569, 10, 20}, {42, 570, 20, 30}, {4, 769, 20, 30},
        {2, 770, 30, 40}, {3, 919, 30, 40},  {3, 920, 40, 50},  {3, 999, 40, 50},  {5, 0, 1, 4},
        {5, 320, 5, 8},   {5, 999, 17, 20},  {41, 570, 5, 6},   {45, 920, 9, 10},  {6, 0, 1, 2},
        {8, 320, 7, 12},  {43, 999, 25, 30}, {33, 770, 61, 80}, {9, 0, 1, 20},     {32, 920, 81, 100},
    };
    for (const Case& c : cases) {
        TierProbe probe(c.roll);
        EXPECT_EQ(GetSkillLevel(probe, c.skill), c.hi) << "skill " << c.skill << " roll " << c.roll;
        ASSERT_TRUE(probe.strength.has_value()) << "skill " << c.skill;
        EXPECT_EQ(probe.strength->first, c.lo) << "skill " << c.skill << " roll " << c.roll;
        EXPECT_EQ(probe.strength->second, c.hi) << "skill " << c.skill << " roll " << c.roll;
    }
}

TEST(SkillLevels, SingleValueTiersSkill44AndNonSkillsNeedOnlyTheTierRoll) {
    struct Case {
        int skill, roll, level;
    };
    const Case cases[] = {
        {14, 0, 1},   {19, 320, 2}, {17, 770, 4}, {38, 999, 5}, {37, 919, 4}, {44, 599, 1}, {44, 600, 2}, {44, 949, 2},
        {44, 950, 3}, {0, 999, 0},  {20, 500, 0}, {30, 0, 0},   {39, 999, 0}, {40, 1, 0},   {46, 700, 0},
    };
    for (const Case& c : cases) {
        TierProbe probe(c.roll);
        EXPECT_EQ(GetSkillLevel(probe, c.skill), c.level) << "skill " << c.skill << " roll " << c.roll;
        EXPECT_EQ(probe.Calls(), 1) << "skill " << c.skill;
    }
}

TEST(SkillLevels, RangeTextsByGroup) {
    const std::pair<int, const char*> cases[] = {
        {1, "1~50"},   {42, "1~50"}, {5, "1~20"}, {7, "1~10"}, {45, "1~10"}, {8, "1~30"}, {43, "1~30"}, {10, "1~100"},
        {32, "1~100"}, {16, "1~5"},  {38, "1~5"}, {44, "1~3"}, {0, ""},      {20, ""},    {39, ""},     {46, ""},
    };
    for (auto [skill, text] : cases) EXPECT_EQ(GetSkillRange(skill), text) << "skill " << skill;
}

}  // namespace
