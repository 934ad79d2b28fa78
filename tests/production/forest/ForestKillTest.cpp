// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "production/forest/ForestKeep.h"
#include "production/forest/ForestRules.h"
#include "tests/support/KillableVisit.h"

namespace {

using namespace forest;

void FullPantry(SqliteStores& stores, DataStorage& d) {
    d.food = 804;
    d.Save("food");
    stores.prefs->SetInt(kPantryFoodKey, 100);
    stores.prefs->SetString(kLeaveDateKey, KillableVisit::Ago(7 * 60 + 20));
}

TEST(ForestKill, ThePantryIsPaidOnceWhereverTheTapIsCut) {
    const auto outcome = KillableVisit::Check("pantry tap", FullPantry, [](KillableVisit::Game& g) {
        int pantry = g.stores.prefs.GetInt(kPantryFoodKey, 0);
        EXPECT_EQ(CollectPantry(g.data(), g.stores.prefs, pantry), 100);
    });
    EXPECT_GE(outcome.writes, 3);
}

TEST(ForestKill, TheMinutesAwayFillThePantryOnceWhereverTheOpeningIsCut) {
    KillableVisit::Check("opening", FullPantry, [](KillableVisit::Game& g) {
        SeededRandom random(4);
        const Levels levels = ReadLevels(g.stores.save);
        OpenPantry(g.stores.save, g.stores.prefs, g.time, levels, Food_Case(levels.quality), random);
    });
}

}  // namespace
