// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>

#include "production/mine/MineSlots.h"
#include "tests/support/TestGame.h"

namespace {

// Every screen that reads a stored level or counter.
const char* const kScreens[] = {"MainTitle",        "Guild_Home",   "QuestForm",      "BarForm",         "MemberForm",
                                "TrainingForm",     "ShopForm",     "ShopBuildForm",  "ShopGeneralForm", "ShopPawnForm",
                                "ShopExchangeForm", "ShopKajiForm", "ShopRebornForm", "GuildShopForm",   "LuckyStatueForm",
                                "ForestForm",       "MineForm",     "SystemForm",     "DayEndForm"};

const std::int32_t kDamaged[] = {INT32_MAX, INT32_MIN, -1};

struct DamagedKey {
    const char* key;
    bool preference;
};

class DamagedValues : public ::testing::TestWithParam<DamagedKey> {};

// A save whose level or counter was damaged (or edited by hand) to the
// extremes of int32 opens every screen, shows it and lets its time run: the
// sanitizer build stops the test on any wrap-around, and every screen must
// still show its place.
TEST_P(DamagedValues, EveryScreenOpensAndRunsWithTheExtremesOfInt32) {
    const DamagedKey k = GetParam();
    for (std::int32_t value : kDamaged) {
        SCOPED_TRACE(std::string(k.key) + " = " + std::to_string(value));
        TestGame t;
        t.Save().SetString("eventName", "");
        t.Save().SetInt("TrainingRoom", 1);
        t.Save().SetInt("GuildShopLevel", 2);
        t.Save().SetInt("LuckyStatue", 1);
        if (k.preference) t.Prefs().SetInt(k.key, value);
        else t.Save().SetInt(k.key, value);
        for (const char* scene : kScreens) {
            SCOPED_TRACE(scene);
            t.Open(scene);
            t.Frames(40);
            t.Do("dump");
            EXPECT_EQ(t.game.Scenes().CurrentName(), scene);
        }
    }
}

const DamagedKey kKeys[] = {
    {"money", false},           {"food", false},         {"mana", false},           {"Total_Day", false},
    {"Total_Monster", false},   {"Total_Reward", false}, {"Max_Member", false},     {"DormitoryLevel", false},
    {"BlacksmithLevel", false}, {"TrainingRoom", false}, {"GuildShopLevel", false}, {"LuckyStatue", false},
    {"QuestListMax", false},    {"QuestBossID", false},  {"QuestBossMax", false},   {"QuestBonusNo", false},
    {"QuestBonusCnt", false},   {"LuckyFlg", false},     {"AdsBonusCnt", false},    {"AdsBonusFlg", false},
    {"DayEndDialog", false},    {"Food_Level1", false},  {"Food_Level2", false},    {"Mine_Level1", false},
    {"Mine_Level2", false},     {"AdsMineCnt", true},    {"PantryFood", true},      {"FoodStock", true},
    {"ExFoodStock", true},      {"shopSortFlg", true},   {"shopSortNo", true},      {"pawnSortFlg", true},
    {"pawnSortNo", true},
};

INSTANTIATE_TEST_SUITE_P(Keys, DamagedValues, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<DamagedKey>& info) { return std::string(info.param.key); });

// The mine's harvest lowers the counter: a damaged one never wraps; a
// negative one offers the double yield, the largest counts as a fresh draw's
// largest (12).
TEST(DamagedMineCounter, AHarvestWithAnExtremeCounterNeverWraps) {
    const struct {
        std::int32_t value;
        bool bonus;
        std::int32_t after;
    } cases[] = {{INT32_MIN, true, 0}, {-1, true, 0}, {INT32_MAX, false, 11}};
    for (const auto& c : cases) {
        const std::int32_t value = c.value;
        SCOPED_TRACE(value);
        TestGame t;
        t.Save().SetIntList(MineSlots::kSeedKey, {22, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        t.Save().SetIntList(MineSlots::kTimeKey, std::vector<std::int32_t>(10, 0));
        t.Save().SetIntList(MineSlots::kMaxTimeKey, std::vector<std::int32_t>(10, 0));
        t.Prefs().SetInt(MineSlots::kCounterKey, value);
        t.Open("MineForm");
        t.Do("tap MineObject0/ObjBtnMine");
        t.Frames(60);
        EXPECT_EQ(t.W("BtnBonus").shown, c.bonus);
        EXPECT_EQ(t.Prefs().GetInt(MineSlots::kCounterKey, -1), c.after);
    }
}

}  // namespace
