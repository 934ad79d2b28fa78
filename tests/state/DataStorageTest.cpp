// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "platform/MemoryStores.h"
#include "platform/SqliteSaveStore.h"
#include "state/DataStorage.h"
#include "tests/platform/ScratchDir.h"

namespace {

using List = std::vector<std::int32_t>;

// Counts from 1 to n instead of repeating a value, so a list that is shifted or cut at the wrong
// end does not compare equal.
List Count(int n) {
    List l;
    for (int i = 1; i <= n; ++i) l.push_back(i);
    return l;
}

TEST(DataStorageLoad, FreshInstallStartsANewGuild) {
    MemorySaveStore store;
    DataStorage data(store);
    data.Load("Japanese");
    EXPECT_TRUE(data.dataRead);
    EXPECT_EQ(data.language, "Japanese");
    EXPECT_EQ(data.QuestClearList, List(23, 0));
    EXPECT_EQ(data.ItemList, List(116, 0));
    EXPECT_EQ(data.money, 0);
    EXPECT_EQ(data.food, 300);
    EXPECT_EQ(data.mana, 100);
    EXPECT_EQ(data.Total_Day, 1);
    EXPECT_EQ(data.Max_Member, 2);
    EXPECT_EQ(data.Guild_Member_ID, List{0});
    EXPECT_EQ(data.Guild_Member_State, List{0});
    EXPECT_EQ(data.eventName, "Event01");
    EXPECT_EQ(data.FirstFormFlg, "");
    // The flag is not written when it gains nothing: a new guild has not met the conditions for
    // the added notice.
    EXPECT_FALSE(store.Has("FirstFormFlg"));
    EXPECT_EQ(store.GetString("App_ver", ""), "1.0.7");
    EXPECT_EQ(data.app_ver, "1.0.7");
    EXPECT_EQ(store.GetIntList("ShopItemList", {}), (List{0, 0}));
    EXPECT_EQ(store.GetIntList("ShopItemCnt", {}), (List{0, 0}));
    // The filled lists stay in memory until a screen saves them.
    EXPECT_FALSE(store.Has("ItemList"));
    EXPECT_FALSE(store.Has("QuestClearList"));
    EXPECT_EQ(store.CommitCount(), 1u);  // the migration lands as one commit
}

TEST(DataStorageLoad, SavedValuesComeBack) {
    MemorySaveStore store;
    store.SetInt("money", 12345);
    // Key and field names differ: QuestBossID loads into QuestBoss, as SoundVolume does into
    // sound_volume.
    store.SetInt("QuestBossID", 7);
    store.SetFloat("SoundVolume", 0.4f);
    // A saved empty string is a value of its own and must not turn into the default Event01.
    store.SetString("eventName", "");
    store.SetIntList("Guild_Member_ID", {0, 3, 1});
    store.SetIntList("Guild_Member_State", {0, 100, 4});
    store.SetString("App_ver", "1.0.7");
    DataStorage data(store);
    data.Load("English");
    EXPECT_EQ(data.money, 12345);
    EXPECT_EQ(data.QuestBoss, 7);
    EXPECT_FLOAT_EQ(data.sound_volume, 0.4f);
    EXPECT_EQ(data.eventName, "");
    EXPECT_EQ(data.Guild_Member_ID, (List{0, 3, 1}));
    EXPECT_EQ(data.Guild_Member_State, (List{0, 100, 4}));
}

TEST(DataStorageLoad, ShortListsAreFilledLongOnesKept) {
    MemorySaveStore store;
    // The 50 saved entries keep their places and 66 zeros follow, 116 in all. A list already
    // longer than its minimum, such as 30 cleared quests against 23, stays whole.
    List items = Count(50);
    store.SetIntList("ItemList", items);
    store.SetIntList("QuestClearList", Count(30));
    DataStorage data(store);
    data.Load("English");
    ASSERT_EQ(data.ItemList.size(), 116u);
    EXPECT_EQ(List(data.ItemList.begin(), data.ItemList.begin() + 50), items);
    EXPECT_EQ(List(data.ItemList.begin() + 50, data.ItemList.end()), List(66, 0));
    EXPECT_EQ(data.QuestClearList, Count(30));
    EXPECT_EQ(store.GetIntList("ItemList", {}), items);  // the store keeps the short list for now

    MemorySaveStore bigger;
    bigger.SetIntList("ItemList", Count(120));
    DataStorage more(bigger);
    more.Load("English");
    EXPECT_EQ(more.ItemList, Count(120));
}

// One save before migration and whether S06 is added. That takes a missing or empty version, a
// QuestBossMax of 18 or more and a TrainingRoom of 1 rather than 0; a single failing condition
// leaves the flag alone.
struct S06Case {
    const char* name;
    std::optional<std::string> savedVersion;  // nullopt: no "App_ver" key at all
    std::int32_t questBossMax;
    std::int32_t trainingRoom;
    bool gainsS06;
};

class DataStorageS06 : public testing::TestWithParam<S06Case> {};

TEST_P(DataStorageS06, RankSNoticeOnlyForOldSavesThatGotFarEnough) {
    const S06Case& c = GetParam();
    MemorySaveStore store;
    // Starts with a notice already there, so the test shows S06 being appended to the text and not
    // replacing it.
    store.SetString("FirstFormFlg", "Q05");
    store.SetInt("QuestBossMax", c.questBossMax);
    store.SetInt("TrainingRoom", c.trainingRoom);
    // Left unset for nullopt, since a missing key and an empty string are separate cases that must
    // lead to the same result.
    if (c.savedVersion) store.SetString("App_ver", *c.savedVersion);
    DataStorage data(store);
    data.Load("English");
    const std::string expected = c.gainsS06 ? "Q05S06" : "Q05";
    EXPECT_EQ(data.FirstFormFlg, expected);
    EXPECT_EQ(store.GetString("FirstFormFlg", ""), expected);
    EXPECT_EQ(store.GetString("App_ver", ""), "1.0.7");
}

INSTANTIATE_TEST_SUITE_P(Cases, DataStorageS06,
                         testing::Values(S06Case{"NoVersionBoss18Room1", std::nullopt, 18, 1, true},
                                         S06Case{"NoVersionBoss23Room1", std::nullopt, 23, 1, true},
                                         S06Case{"EmptyVersionBoss18Room1", "", 18, 1, true},
                                         S06Case{"NoVersionBoss17", std::nullopt, 17, 1, false},
                                         S06Case{"NoVersionRoom0", std::nullopt, 18, 0, false},
                                         S06Case{"OlderVersion", "1.0.5", 20, 1, false},
                                         S06Case{"CurrentVersion", "1.0.7", 20, 1, false}),
                         [](const testing::TestParamInfo<S06Case>& info) { return std::string(info.param.name); });

TEST(DataStorageLoad, OlderVersionCapsGuildShopAndCutsShopLists) {
    MemorySaveStore store;
    store.SetString("App_ver", "1.0.5");
    // 8 is cut to 5, in memory and in the store, while the shop lists of 12 and 11 entries both
    // keep their first 10.
    store.SetInt("GuildShopLevel", 8);
    store.SetIntList("ShopItemList", Count(12));
    store.SetIntList("ShopItemCnt", Count(11));
    DataStorage data(store);
    data.Load("English");
    EXPECT_EQ(data.GuildShopLevel, 5);
    EXPECT_EQ(store.GetInt("GuildShopLevel", 0), 5);
    EXPECT_EQ(store.GetIntList("ShopItemList", {}), Count(10));  // the last two are gone
    EXPECT_EQ(store.GetIntList("ShopItemCnt", {}), Count(10));
    EXPECT_EQ(store.GetString("App_ver", ""), "1.0.7");
}

TEST(DataStorageLoad, ShopListsOfTenOrFewerAreSavedUnchanged) {
    for (int size : {10, 3, 0}) {
        MemorySaveStore store;
        store.SetString("App_ver", "1.0.6");
        store.SetIntList("ShopItemList", Count(size));
        store.SetInt("GuildShopLevel", 5);
        DataStorage data(store);
        data.Load("English");
        // The default {9} differs from an empty list, so at size 0 a missing key would show.
        EXPECT_EQ(store.GetIntList("ShopItemList", {9}), Count(size)) << size;
        EXPECT_EQ(data.GuildShopLevel, 5);
    }
}

TEST(DataStorageLoad, CurrentVersionIsNotMigratedAgain) {
    MemorySaveStore store;
    store.SetString("App_ver", "1.0.7");
    store.SetInt("GuildShopLevel", 9);
    store.SetIntList("ShopItemList", Count(12));
    store.SetInt("QuestBossMax", 18);
    store.SetInt("TrainingRoom", 1);
    const auto commits = store.CommitCount();
    DataStorage data(store);
    data.Load("English");
    // Not migrated: the save keeps its 9; the game reads the level within its range.
    EXPECT_EQ(store.GetInt("GuildShopLevel", 0), 9);
    EXPECT_EQ(data.GuildShopLevel, 5);
    EXPECT_EQ(store.GetIntList("ShopItemList", {}), Count(12));
    EXPECT_EQ(data.FirstFormFlg, "");
    EXPECT_EQ(store.CommitCount(), commits);  // loading wrote nothing
}

TEST(DataStorageLoad, DamagedValuesFallBackToTheirDefaults) {
    MemorySaveStore store;
    // Raw stores a value of another type than Load asks for. Such a value counts as absent: 1.5
    // for food gives 300, not 1.
    store.Raw()["money"] = std::string("lots");
    store.Raw()["food"] = 1.5f;
    store.Raw()["ItemList"] = std::int32_t{4};
    store.Raw()["Guild_Member_ID"] = std::string("0,1");
    store.Raw()["SoundVolume"] = std::int32_t{1};
    store.Raw()["eventName"] = List{1};
    store.Raw()["App_ver"] = std::int32_t{107};
    DataStorage data(store);
    data.Load("English");
    EXPECT_EQ(data.money, 0);
    EXPECT_EQ(data.food, 300);
    EXPECT_EQ(data.ItemList, List(116, 0));
    EXPECT_EQ(data.Guild_Member_ID, List{0});
    EXPECT_FLOAT_EQ(data.sound_volume, 1.0f);
    EXPECT_EQ(data.eventName, "Event01");
    // An unreadable version counts as none: migrated and stamped anew.
    EXPECT_EQ(store.GetString("App_ver", ""), "1.0.7");
}

// The driver's save command reloads the state: keys not in the store must
// come back as their defaults, not as whatever was in memory.
TEST(DataStorageLoad, ReloadTakesEveryAbsentKeyAtItsDefault) {
    MemorySaveStore store;
    DataStorage data(store);
    data.Load("English");
    data.money = 777;
    data.eventName = "";
    data.sound_volume = 0.2f;
    data.ItemList[3] = 5;
    data.Guild_Member_ID = {0, 4};
    // Food is wrong on both sides, unreadable in the store and 12 in memory, and still has to come
    // back as 300.
    store.Raw()["food"] = std::string("damaged");
    data.food = 12;
    data.Load("English");
    EXPECT_EQ(data.money, 0);
    EXPECT_EQ(data.food, 300);
    EXPECT_EQ(data.eventName, "Event01");
    EXPECT_FLOAT_EQ(data.sound_volume, 1.0f);
    EXPECT_EQ(data.ItemList, List(116, 0));
    EXPECT_EQ(data.Guild_Member_ID, List{0});
}

TEST(DataStorageRoster, GetWaitMemberCountsOnlyZeros) {
    MemorySaveStore store;
    DataStorage data(store);
    // A state of 0 is a waiting member; -1 and the positive numbers are not, which leaves 3 of the
    // 7.
    data.Guild_Member_State = {0, 5, -1, 0, 100, 52, 0};
    EXPECT_EQ(data.GetWaitMember(), 3);
    data.Guild_Member_State = {};
    EXPECT_EQ(data.GetWaitMember(), 0);
}

TEST(DataStorageRoster, GetQuestTotalFoodSumsEveryAssignedMember) {
    MemorySaveStore store;
    DataStorage data(store);
    data.Guild_Member_State = {0, 0, -3};
    EXPECT_EQ(data.GetQuestTotalFood(), 0);
    data.QuestBoss = 7;
    // quest 1 twice (5 each), quest 21 (110), bonus 50 (100), boss party (20 * 7)
    data.Guild_Member_State = {1, 1, 0, 21, 50, 100};
    // 360 in total. State 100 is the boss party, whose share depends on QuestBoss, so that field
    // matters as well as the roster.
    EXPECT_EQ(data.GetQuestTotalFood(), 5 + 5 + 110 + 100 + 140);
}

// delta is 64 bits wide so that a case can go far beyond the 32-bit range of value; lo is the
// lower bound and may be negative.
struct ClampCase {
    std::int32_t value;
    std::int64_t delta;
    std::int32_t limit;
    std::int32_t lo;
    std::int32_t expected;
};

TEST(DataStorageLimits, ClampedAddNeverWraps) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The first row would reach 3,999,999,000, past what 32 bits hold, and has to stop at the
    // limit. In the last two rows even a 64-bit sum of value and delta would overflow, so adding
    // first and comparing afterwards is not enough. 99,000 + 998 = 99,998 shows that a sum within
    // the limit is left alone.
    const ClampCase cases[] = {
        {1'999'999'000, 2'000'000'000, DataStorage::kMoneyMax, 0, DataStorage::kMoneyMax},
        {kMax, kMax, kMax, 0, kMax},
        {9'999'990, 20, DataStorage::kFoodMax, 0, DataStorage::kFoodMax},
        {5, -10, DataStorage::kManaMax, 0, 0},
        {5, -10, DataStorage::kManaMax, -3, -3},
        {100, std::int64_t{kMax} * kMax, DataStorage::kTotalMax, 0, DataStorage::kTotalMax},
        {100, -std::int64_t{kMax} * kMax, DataStorage::kItemMax, 0, 0},
        {99'000, 999, DataStorage::kItemMax, 0, 99'999},
        {99'000, 998, DataStorage::kItemMax, 0, 99'998},
        {100, std::numeric_limits<std::int64_t>::max(), DataStorage::kMoneyMax, 0, DataStorage::kMoneyMax},
        {-100, std::numeric_limits<std::int64_t>::min(), DataStorage::kMoneyMax, 0, 0},
    };
    for (const ClampCase& c : cases)
        EXPECT_EQ(ClampedAdd(c.value, c.delta, c.limit, c.lo), c.expected) << c.value << " + " << c.delta;
}

TEST(DataStorageSave, UnknownKeyIsAProgrammingError) {
    MemorySaveStore store;
    DataStorage data(store);
    // Keys are case-sensitive: the valid one is money. A wrong name throws instead of being
    // ignored, so a misspelt key cannot lose a save silently.
    EXPECT_THROW(data.Save("Money"), std::logic_error);
}

// The same start-up on the real file store, across a restart.
TEST(DataStorageOnSqlite, LoadsWhatTheLastRunSaved) {
    ScratchDir dir;
    const std::string path = dir.File("save.sqlite3");
    {
        // This block ends before the file is opened again, so the first store and its data are
        // destroyed, as at the end of a run.
        SqliteSaveStore store(path);
        DataStorage data(store);
        data.Load("English");
        EXPECT_EQ(store.CommitCount(), 1u);
        data.money = 4200;
        data.ItemList[12] = 3;
        data.Guild_Member_ID = {0, 1};
        data.Guild_Member_State = {0, 2};
        data.SaveAll({"money", "ItemList", "Guild_Member_ID", "Guild_Member_State"});
        data.FirstFormFlg = "S01";
        data.Save("FirstFormFlg");
    }
    SqliteSaveStore store(path);
    DataStorage data(store);
    data.Load("Japanese");
    // The count belongs to the store object, so the commits of the first run are not in it.
    EXPECT_EQ(store.CommitCount(), 0u);  // already "1.0.7": nothing to migrate
    EXPECT_EQ(data.money, 4200);
    EXPECT_EQ(data.ItemList.size(), 116u);
    EXPECT_EQ(data.ItemList[12], 3);
    EXPECT_EQ(data.Guild_Member_ID, (List{0, 1}));
    EXPECT_EQ(data.Guild_Member_State, (List{0, 2}));
    EXPECT_EQ(data.FirstFormFlg, "S01");
    EXPECT_EQ(data.app_ver, "1.0.7");
}

TEST(DataStorageOnSqlite, SaveAllLandsWholeOrNotAtAll) {
    ScratchDir dir;
    SqliteSaveStore store(dir.File("save.sqlite3"));
    DataStorage data(store);
    data.Load("English");
    data.money = 10;
    data.food = 20;
    // The wrong key stands in the middle: money comes before it and would be left in the store if
    // SaveAll wrote key by key without undoing it.
    EXPECT_THROW(data.SaveAll({"money", "NoSuchKey", "food"}), std::logic_error);
    EXPECT_FALSE(store.Has("money"));
    EXPECT_FALSE(store.Has("food"));
    data.SaveAll({"money", "food"});
    EXPECT_EQ(store.GetInt("money", 0), 10);
    EXPECT_EQ(store.GetInt("food", 0), 20);
}

}  // namespace
