// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/SqliteSaveStore.h"
#include "tests/platform/ScratchDir.h"

namespace {

class SqliteSaveStoreTest : public testing::Test {
protected:
    // Must stay above path, which is built from it. Both outlive the stores in a test body, so the
    // files are closed before the folder goes.
    ScratchDir dir;
    std::string path = dir.File("save.sqlite3");
};

TEST_F(SqliteSaveStoreTest, ValuesOfEveryTypeSurviveReopening) {
    {
        SqliteSaveStore store(path);
        store.SetInt("money", 1'999'999'999);
        store.SetInt("LuckyFlg", -1);
        store.SetFloat("SoundVolume", 0.25f);
        store.SetString("MemberData0", R"({"charaNo":3,"name":"ブタ'; DROP TABLE save_values;--"})");
        store.SetString("eventName", "");
        store.SetIntList("ItemList", {0, 99'999, -7, 2'147'483'647, -2'147'483'647 - 1});
        store.SetIntList("ShopItemList", {});
    }
    SqliteSaveStore store(path);
    EXPECT_EQ(store.GetInt("money", 0), 1'999'999'999);
    EXPECT_EQ(store.GetInt("LuckyFlg", 0), -1);
    EXPECT_FLOAT_EQ(store.GetFloat("SoundVolume", 1.0f), 0.25f);
    EXPECT_EQ(store.GetString("MemberData0", "x"), R"({"charaNo":3,"name":"ブタ'; DROP TABLE save_values;--"})");
    EXPECT_TRUE(store.Has("eventName"));
    EXPECT_EQ(store.GetString("eventName", "Event01"), "");
    EXPECT_EQ(store.GetIntList("ItemList", {}), (std::vector<std::int32_t>{0, 99'999, -7, 2'147'483'647, -2'147'483'647 - 1}));
    EXPECT_EQ(store.GetIntList("ShopItemList", {0, 0}), std::vector<std::int32_t>{});
}

TEST_F(SqliteSaveStoreTest, AbsentKeyGivesDefaultAndWritesNothing) {
    SqliteSaveStore store(path);
    EXPECT_EQ(store.GetInt("food", 300), 300);
    EXPECT_EQ(store.GetIntList("Guild_Member_ID", {0}), std::vector<std::int32_t>{0});
    EXPECT_FALSE(store.Has("food"));
    // Reading with a default must not store that default.
    EXPECT_EQ(store.CommitCount(), 0u);
}

TEST_F(SqliteSaveStoreTest, DeleteRemovesKeyDurably) {
    {
        SqliteSaveStore store(path);
        store.SetString("MemberData4", "{}");
        store.Delete("MemberData4");
        // Deleting a key that was never stored is allowed and must not throw.
        store.Delete("NeverThere");
        EXPECT_FALSE(store.Has("MemberData4"));
    }
    SqliteSaveStore store(path);
    EXPECT_FALSE(store.Has("MemberData4"));
    EXPECT_EQ(store.GetString("MemberData4", "none"), "none");
}

TEST_F(SqliteSaveStoreTest, WrongTypedValueReadsAsDefault) {
    SqliteSaveStore store(path);
    // Each of the four keys is stored as one type and read below as another. The text "12" is not
    // converted to the number 12, so the default 7 comes back.
    store.SetString("money", "12");
    store.SetInt("eventName", 5);
    store.SetFloat("ItemList", 1.0f);
    store.SetIntList("SoundVolume", {1});
    EXPECT_EQ(store.GetInt("money", 7), 7);
    EXPECT_EQ(store.GetString("eventName", "Event01"), "Event01");
    EXPECT_EQ(store.GetIntList("ItemList", {0}), std::vector<std::int32_t>{0});
    EXPECT_FLOAT_EQ(store.GetFloat("SoundVolume", 1.0f), 1.0f);
    EXPECT_TRUE(store.Has("money"));  // present, only unreadable as an int
}

// Values planted behind the store's back, as a damaged disk or an old tool
// might leave them. Each must read as the default, and nothing may crash.
TEST_F(SqliteSaveStoreTest, DamagedStoredValuesReadAsDefault) {
    { SqliteSaveStore create(path); }
    {
        RawSqlite raw(path);
        // Columns are key, type tag and value, with tag 4 for int lists. The numbers sit just
        // outside the range: 2147483648 is one above the largest 32-bit int, and 4294967296 would
        // turn into 0 if it were cut to 32 bits.
        raw.Exec(
            "INSERT INTO save_values VALUES"
            "('list_garbage', 4, 'abc'),"
            "('list_trailing_comma', 4, '1,2,'),"
            "('list_space', 4, '1, 2'),"
            "('list_plus', 4, '+1'),"
            "('list_too_big', 4, '1,2147483648'),"
            "('list_as_blob', 4, x'0102'),"
            "('list_null', 4, NULL),"
            "('int_as_text', 1, '42'),"
            "('int_too_big', 1, 4294967296),"
            "('int_as_real', 1, 3.5),"
            "('float_as_text', 2, 'x'),"
            "('string_as_int', 3, 9),"
            "('unknown_type', 99, 1)");
    }
    SqliteSaveStore store(path);
    const std::vector<std::int32_t> def{0, 0};
    for (const char* key :
         {"list_garbage", "list_trailing_comma", "list_space", "list_plus", "list_too_big", "list_as_blob", "list_null"})
        EXPECT_EQ(store.GetIntList(key, def), def) << key;
    // The last key has a tag that matches none of the getters, so it too must give the default.
    for (const char* key : {"int_as_text", "int_too_big", "int_as_real", "unknown_type"})
        EXPECT_EQ(store.GetInt(key, -5), -5) << key;
    EXPECT_FLOAT_EQ(store.GetFloat("float_as_text", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("string_as_int", "d"), "d");
    // A damaged value is replaced by the next save of its key.
    store.SetIntList("list_garbage", {3, 4});
    EXPECT_EQ(store.GetIntList("list_garbage", def), (std::vector<std::int32_t>{3, 4}));
}

TEST_F(SqliteSaveStoreTest, EachSaveOutsideAGroupIsOneCommit) {
    SqliteSaveStore store(path);
    store.SetInt("money", 1);
    store.SetIntList("ItemList", {1});
    store.Delete("money");
    // Two writes and one delete: a delete is committed like any write.
    EXPECT_EQ(store.CommitCount(), 3u);
}

TEST_F(SqliteSaveStoreTest, NestedGroupsCommitOnceAtTheOutermostEnd) {
    SqliteSaveStore store(path);
    {
        SaveGroup outer(store);
        store.SetInt("money", 10);
        {
            SaveGroup inner(store);
            store.SetInt("food", 20);
        }
        // The inner group has ended here, yet nothing is committed, because the outer one is still
        // open. The count becomes 1 when that closes.
        EXPECT_EQ(store.CommitCount(), 0u);
        EXPECT_EQ(store.GetInt("food", 0), 20);  // visible inside the group already
        store.SetInt("mana", 30);
    }
    EXPECT_EQ(store.CommitCount(), 1u);
    store.SetInt("Total_Day", 2);
    EXPECT_EQ(store.CommitCount(), 2u);
}

TEST_F(SqliteSaveStoreTest, GroupLeftByAnExceptionSavesNothing) {
    {
        SqliteSaveStore store(path);
        store.SetInt("money", 5);
        try {
            SaveGroup group(store);
            // Both writes belong to the group, so the exception must undo the overwritten 5 as
            // well as the new key.
            store.SetInt("money", 500);
            store.SetInt("Total_Day", 9);
            throw std::runtime_error("day end failed halfway");
        } catch (const std::runtime_error&) {
        }
        // Checked on the open store first: its own view must go back to 5 too, not just the file.
        EXPECT_EQ(store.GetInt("money", 0), 5);
        EXPECT_FALSE(store.Has("Total_Day"));
        // The store is usable again afterwards.
        store.SetInt("food", 1);
    }
    SqliteSaveStore store(path);
    // Reopening shows that the disk agrees, and that the single save made after the failed group
    // was committed.
    EXPECT_EQ(store.GetInt("money", 0), 5);
    EXPECT_FALSE(store.Has("Total_Day"));
    EXPECT_EQ(store.GetInt("food", 0), 1);
}

TEST_F(SqliteSaveStoreTest, GroupNotEndedBeforeCloseIsNotSaved) {
    {
        SqliteSaveStore store(path);
        store.BeginGroup();
        store.SetInt("money", 77);
    }
    // The first store was closed with its group still open, so the 77 must be gone.
    SqliteSaveStore store(path);
    EXPECT_FALSE(store.Has("money"));
}

TEST_F(SqliteSaveStoreTest, StrayEndGroupIsHarmless) {
    SqliteSaveStore store(path);
    // An end without a begin must not upset the nesting: the next write still commits by itself,
    // which gives a count of 1.
    store.EndGroup();
    store.SetInt("money", 1);
    EXPECT_EQ(store.GetInt("money", 0), 1);
    EXPECT_EQ(store.CommitCount(), 1u);
}

}  // namespace
