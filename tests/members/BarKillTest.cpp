// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "members/bar/BarHiring.h"
#include "platform/Random.h"
#include "tests/support/KillableVisit.h"

namespace {

// Candidates on the stools, 10 manastones, 22:59 left since the last renewal.
void Bar(SqliteStores& stores, DataStorage& d) {
    SeededRandom random(2);
    OpenSlots(*stores.save, random, false);
    d.mana = 10;
    d.Save("mana");
    stores.prefs->SetFloat(BarCountdown::kReloadKey, 1'380);
    stores.prefs->SetString(BarCountdown::kTimeKey, KillableVisit::Ago(1));
}

TEST(BarKill, ARenewalIsPaidOnceAndAlwaysStartsTheFullCountdown) {
    const auto outcome = KillableVisit::Check("renewal", Bar, [](KillableVisit::Game& g) {
        SeededRandom random(6);
        BarCountdown countdown(g.time, g.stores.prefs);
        countdown.Open();
        BarSlots slots = OpenSlots(g.stores.save, random, false);
        EXPECT_EQ(countdown.CostMana(), 5);
        EXPECT_TRUE(RenewCandidates(g.data(), slots, random, countdown.CostMana(), countdown));
    });
    EXPECT_GE(outcome.writes, 5);
}

}  // namespace
