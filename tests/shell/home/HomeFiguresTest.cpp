// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "shell/home/HomeFigures.h"

namespace {

using namespace home_figures;

// Out of the hundred rolls, how many put each figure at a spot.
std::array<int, kFigures> RollsPerFigure(const Spot& spot) {
    std::array<int, kFigures> n{};
    for (int roll = 0; roll < kRolls; ++roll) ++n[FigureAt(spot, roll)];
    return n;
}

TEST(HomeFigures, TheCounterAndTheFireHaveTheirUsualFigureAndRareOnes) {
    // The counter: figure 0 in 96 of 100 visits, figures 1..4 once in 100 each.
    EXPECT_EQ(RollsPerFigure(kCounter), (std::array<int, kFigures>{96, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    // By the fire: figure 5 in 98 of 100, figures 6 and 7 once in 100 each.
    EXPECT_EQ(RollsPerFigure(kFire), (std::array<int, kFigures>{0, 0, 0, 0, 0, 98, 1, 1, 0, 0, 0}));
}

struct Guild {
    Guild(int day, int bossMax, int shopLevel) {
        d.Total_Day = day;
        d.QuestBossMax = bossMax;
        d.GuildShopLevel = shopLevel;
    }
    MemorySaveStore store;
    DataStorage d{store};
};

// A seeded run of visits: exactly one figure at the counter and one by the
// fire every time, the guests about 2 in 100 once the guild has what brings
// them and never before.
TEST(HomeFigures, ASeededRunOfVisits) {
    struct Case {
        int day, bossMax, shopLevel;
        std::array<bool, 3> guestsCan;  // figures 8, 9, 10
    };
    const Case cases[] = {
        {0, 0, 0, {false, false, false}},
        {1, 2, 0, {true, false, false}},
        {5, 3, 1, {true, true, true}},
    };
    constexpr int kVisits = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        const Guild guild(c.day, c.bossMax, c.shopLevel);
        const DataStorage& d = guild.d;
        SeededRandom random(7);
        std::array<int, kFigures> seen{};
        for (int v = 0; v < kVisits; ++v) {
            const std::array<bool, kFigures> shown = Draw(random, d);
            int counter = 0, fire = 0;
            for (int f = 0; f < kFigures; ++f) {
                seen[f] += shown[f];
                if (f <= 4) counter += shown[f];
                else if (f <= 7) fire += shown[f];
            }
            ASSERT_EQ(counter, 1);
            ASSERT_EQ(fire, 1);
        }
        EXPECT_NEAR(seen[0], kVisits * 0.96, kVisits * 0.01);
        EXPECT_NEAR(seen[5], kVisits * 0.98, kVisits * 0.01);
        for (int f : {1, 2, 3, 4, 6, 7}) EXPECT_NEAR(seen[f], kVisits * 0.01, kVisits * 0.004) << f;
        for (int g = 0; g < 3; ++g) {
            if (c.guestsCan[g]) EXPECT_NEAR(seen[8 + g], kVisits * 0.02, kVisits * 0.006) << 8 + g;
            else EXPECT_EQ(seen[8 + g], 0) << 8 + g;
        }
    }
}

// The rolls come in a fixed order (the counter, the fire, each guest that
// can come): a scripted roll of 0 or 1 brings exactly the guest it was for.
TEST(HomeFigures, EachGuestHasARollOfItsOwn) {
    const Guild guild(5, 3, 1);
    ScriptedRandom random;
    random.Ints({2, 1, 50, 1, 99});
    const std::array<bool, kFigures> shown = Draw(random, guild.d);
    EXPECT_TRUE(random.Empty());
    EXPECT_EQ(shown, (std::array<bool, kFigures>{false, false, false, true, false, false, false, true, false, true, false}));
}

}  // namespace
