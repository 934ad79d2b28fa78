// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "production/forest/ForestRules.h"

namespace {

using namespace forest;

struct CaseDraw {
    int level;
    int draw;      // the uniform 0..999
    int expected;  // food case
};

TEST(ForestFoodCase, DrawsByQualityLevel) {
    const CaseDraw table[] = {
        // level 1: 1 in 1000 a Breath of life, 99 case 2, the rest case 1
        {1, 0, 13},
        {1, 1, 2},
        {1, 99, 2},
        {1, 100, 1},
        {1, 999, 1},
        // level 7: 200 / 200 / 250 / 150 / 20 / 0
        {7, 199, 2},
        {7, 200, 3},
        {7, 400, 4},
        {7, 649, 4},
        {7, 650, 5},
        {7, 800, 6},
        {7, 819, 6},
        {7, 820, 1},
        // level 10: 100 / 200 / 300 / 250 / 100 / 50
        {10, 99, 2},
        {10, 100, 3},
        {10, 300, 4},
        {10, 600, 5},
        {10, 850, 6},
        {10, 949, 6},
        {10, 950, 7},
        {10, 999, 7},
        // out of range: level 1's row
        {0, 99, 2},
        {0, 100, 1},
        {11, 99, 2},
        {11, 100, 1},
        {-4, 150, 1},
    };
    for (const CaseDraw& c : table) {
        ScriptedRandom r;
        r.Ints({c.draw});
        EXPECT_EQ(GetFoodCase(r, Food_Case(c.level)), c.expected) << "level " << c.level << " draw " << c.draw;
    }
}

TEST(ForestFoodCase, ValuesAndPictures) {
    // Indexed by food case. Only 1 to 7 and 13 are worth anything.
    const int values[] = {0, 1, 2, 3, 5, 10, 30, 50, 0, 0, 0, 0, 0, 100, 0};
    for (int c = 0; c <= 14; ++c) EXPECT_EQ(GetFood(c), values[c]) << c;
    EXPECT_EQ(FoodSprite(4), "Icon/food4");
    EXPECT_EQ(FoodSprite(13), "Item/013");
}

TEST(ForestPantry, CapacityButtonAndPicture) {
    EXPECT_EQ(GetPantryMax(1), 100);
    EXPECT_EQ(GetPantryMax(6), 7'500);
    EXPECT_EQ(GetPantryMax(10), 50'000);
    EXPECT_EQ(GetPantryMax(0), 0);
    EXPECT_EQ(GetPantryMax(11), 0);
    // Entry 0 is level 1. Several levels share a button, such as 5, 6 and 7 on button 4, while the
    // picture name carries the level itself.
    const int buttons[] = {1, 1, 2, 3, 4, 4, 4, 5, 5, 5};
    for (int level = 1; level <= 10; ++level) EXPECT_EQ(PantryButton(level), buttons[level - 1]) << level;
    // With the second argument 0 the picture is "B", with 1 it is "A"; level 8 gives "A" even for
    // 0.
    EXPECT_EQ(PantrySprite(3, 0), "Form/Pantry3B");
    EXPECT_EQ(PantrySprite(3, 1), "Form/Pantry3A");
    EXPECT_EQ(PantrySprite(8, 0), "Form/Pantry8A");
}

TEST(ForestLevels, PricesByKindAndLevel) {
    struct Price {
        int kind, level, money, breath;
    };
    const Price table[] = {
        {1, 1, 300, 10},          {1, 5, 50'000, 100}, {1, 9, 3'000'000, 500}, {2, 1, 500, 30}, {2, 6, 150'000, 450},
        {2, 9, 1'600'000, 1'500}, {1, 10, 0, 0},       {2, 0, 0, 0},           {3, 1, 0, 0},
    };
    for (const Price& p : table) {
        EXPECT_EQ(GetLevelPrice(p.kind, p.level), p.money) << p.kind << "/" << p.level;
        EXPECT_EQ(GetLevelBreath(p.kind, p.level), p.breath) << p.kind << "/" << p.level;
    }
}

// Queues `n` draws of `value`.
void Queue(ScriptedRandom& r, int n, int value) {
    for (int i = 0; i < n; ++i) r.Ints({value});
}

TEST(ForestPantry, RefillStepsByMinutesAway) {
    struct Away {
        std::int64_t minutes;
        int draws;   // steps
        int filled;  // case 1 (value 1) every time: draws x worth
    };
    // A step is worth 4 times the drawn value for each minute it spans. 101 minutes make 50 steps
    // of two minutes at 8 each, 400 in all; 10,079 minutes make 100 steps of 100 minutes at 400
    // each.
    const Away table[] = {
        {0, 0, 0}, {1, 1, 4}, {100, 100, 400}, {101, 50, 400}, {199, 99, 792}, {1'000, 100, 4'000}, {10'079, 100, 40'000},
    };
    for (const Away& a : table) {
        ScriptedRandom r;
        // At level 1 a draw of 500 is case 1, worth 1, so the total shows the step's weight
        // directly.
        Queue(r, a.draws, 500);
        EXPECT_EQ(RefillPantry(0, 50'000, a.minutes, Food_Case(1), r), a.filled) << a.minutes;
        // An empty queue proves that no fewer steps were drawn than expected.
        EXPECT_TRUE(r.Empty()) << a.minutes;
    }
}

TEST(ForestPantry, RefillValuesTheDrawnCases) {
    // 3 minutes at level 10: a Breath of life (100), case 7 (50), case 3 (3).
    ScriptedRandom r;
    r.Ints({0, 999, 150});
    // Three one-minute steps, each value times 4: 20 + 400 + 200 + 12 = 632.
    EXPECT_EQ(RefillPantry(20, 50'000, 3, Food_Case(10), r), 20 + 4 * 100 + 4 * 50 + 4 * 3);
}

TEST(ForestPantry, NeverAboveCapacity) {
    // Level 1 holding 100: a week away still 100 (the first draw fills it).
    ScriptedRandom r;
    r.Ints({500});
    EXPECT_EQ(RefillPantry(100, GetPantryMax(1), 7 * 24 * 60, Food_Case(1), r), 100);
    // Overfull from untapped pop-ups: cut back without a draw.
    ScriptedRandom none;
    EXPECT_EQ(RefillPantry(180, GetPantryMax(1), 60, Food_Case(1), none), 100);
    // Ten years ahead at level 10: the capacity, nothing more.
    ScriptedRandom years;
    // One draw of case 7, worth 50, has to fill all 50,000, so at this distance a step must count
    // at least a thousandfold.
    years.Ints({999});
    EXPECT_EQ(RefillPantry(0, GetPantryMax(10), 10LL * 365 * 24 * 60, Food_Case(10), years), 50'000);
}

}  // namespace
