// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "production/mine/MineSlots.h"
#include "tests/support/KillableVisit.h"

namespace {

using Action = std::function<void(MineSlots&, Random&)>;

// Three slots: 0 ripe, 1 growing (an hour left), 2 empty; seeds in stock,
// manastones to spend, the bonus one harvest away, 7 minutes since the last visit.
void Mine(SqliteStores& stores, DataStorage& d) {
    d.ItemList[22] = 3;
    d.mana = 500;
    d.Save("ItemList");
    d.Save("mana");
    SaveStore& save = *stores.save;
    save.SetInt(MineSlots::kFieldKey, 3);
    save.SetIntList(MineSlots::kSeedKey, {22, 23, 0, 0, 0, 0, 0, 0, 0, 0});
    save.SetIntList(MineSlots::kBonusKey, std::vector<std::int32_t>(10, 0));
    save.SetIntList(MineSlots::kTimeKey, {0, 3'600, 0, 0, 0, 0, 0, 0, 0, 0});
    save.SetIntList(MineSlots::kMaxTimeKey, {0, 7'200, 0, 0, 0, 0, 0, 0, 0, 0});
    stores.prefs->SetString(MineSlots::kPassageKey, KillableVisit::Ago(7 * 60));
    stores.prefs->SetInt(MineSlots::kCounterKey, 1);
}

TEST(MineKill, EveryMineActionIsWholeAndCountsTheTimeAwayOnce) {
    const struct {
        const char* what;
        Action action;
    } cases[] = {
        {"planting", [](MineSlots& s, Random&) { EXPECT_TRUE(s.Plant(2, 22)); }},
        {"harvesting", [](MineSlots& s, Random& r) { EXPECT_FALSE(s.Harvest(0, r).empty()); }},
        {"shortening", [](MineSlots& s, Random&) { EXPECT_TRUE(s.Shorten(1, s.ShortenCost(1))); }},
        {"the double yield", [](MineSlots& s, Random& r) { s.GrantBonus(r); }},
        {"leaving", [](MineSlots& s, Random&) { s.SaveLists(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KillableVisit::Check(c.what, Mine, [&c](KillableVisit::Game& g) {
            SeededRandom random(8);
            MineSlots slots(g.data(), g.stores.save, g.stores.prefs, g.time);
            slots.Load();
            slots.Grow(g.time.ElapsedSeconds(MineSlots::kPassageKey));
            c.action(slots, random);
        });
    }
}

}  // namespace
