// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/SqliteSaveStore.h"
#include "shops/reborn/RebirthRules.h"
#include "shops/smithy/SmithyRules.h"
#include "tests/quests/dayend/KillSwitchStore.h"
#include "tests/support/KillRounds.h"

namespace {

// The master at weapon 2 and level 95, with 10 iron, 5 green fruit, a stone and 2,000 gold.
void Prepare(const std::string& path) {
    SqliteSaveStore store(path);
    DataStorage d(store);
    d.Load("English");
    d.money = 2000;
    d.ItemList[15] = 1;
    // With the 5 fruit below, exactly what the step from weapon 2 takes besides 1,200 gold, so a
    // paid upgrade leaves 0 of both.
    d.ItemList[16] = 10;
    d.ItemList[37] = 5;
    d.SaveAll({"money", "ItemList"});
    MemberData m;
    m.name = "Master";
    m.level = 95;
    m.weapon = 2;
    m.hp = 5000;
    SaveMember(store, 0, m);
}

KillRounds::Snapshot Take(const std::string& path) {
    SqliteSaveStore store(path);
    KillRounds::Snapshot s;
    // The default of -7 keeps a missing key apart from a guild with no money.
    s["money"] = std::to_string(store.GetInt("money", -7));
    std::string items;
    for (std::int32_t x : store.GetIntList("ItemList", {})) items += std::to_string(x) + ",";
    s["ItemList"] = items;
    s["MemberData0"] = store.GetString("MemberData0", "");
    return s;
}

template <class Action>
long RunAction(const std::string& path, long killAt, Action action) {
    SqliteSaveStore sqlite(path);
    KillSwitchStore store(sqlite, 0);
    DataStorage d(store);
    d.Load("English");
    MemberData m = *LoadMember(store, 0);
    // Armed after the data and the member are loaded, so that the kill concerns the action and not
    // the start-up.
    store.Arm(killAt);
    action(d, m);
    return store.Writes();
}

TEST(SmithyKill, AnUpgradeIsNeverPaidWithoutItsLevelNorTheOtherWayRound) {
    KillRounds rounds{Prepare,
                      [](const std::string& path, long killAt) {
                          return RunAction(path, killAt,
                                           [](DataStorage& d, MemberData& m) { Smithy::Upgrade(d, 0, m, Smithy::kWeapon); });
                      },
                      Take};
    rounds.Check("smithy");
}

TEST(RebirthKill, TheStoneIsNeverTakenWithoutTheRebirthNorTheOtherWayRound) {
    KillRounds rounds{Prepare,
                      [](const std::string& path, long killAt) {
                          return RunAction(path, killAt, [](DataStorage& d, MemberData& m) { Rebirth::Reborn(d, 0, m); });
                      },
                      Take};
    rounds.Check("rebirth");
}

}  // namespace
