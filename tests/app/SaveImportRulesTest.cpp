// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>

#include "app/SaveImportRules.h"
#include "app/sim/SimCommand.h"
#include "platform/SqliteStores.h"
#include "state/StoredKeys.h"
#include "tests/platform/ScratchDir.h"

namespace {

using stored_keys::Store;

constexpr stored_type::Code kTypes[] = {stored_type::kInt, stored_type::kFloat, stored_type::kString, stored_type::kIntList};

SaveContents OneRow(const stored_keys::Key& key, stored_type::Code type) {
    SaveContents c;
    StoredRow row;
    row.key = std::string(key.name);
    row.type = type;
    (key.store == Store::Save ? c.save : c.prefs).push_back(row);
    return c;
}

TEST(SaveImportRules, EveryStoredKeyTakesItsOwnTypeAndRefusesEveryOther) {
    for (const stored_keys::Key& key : stored_keys::All()) {
        for (stored_type::Code type : kTypes) {
            const std::string why = CheckGameSave(OneRow(key, type));
            if (type == key.type) {
                EXPECT_EQ(why, "") << key.name;
            } else {
                EXPECT_NE(why.find("\"" + std::string(key.name) + "\" does not hold the type the game reads"), std::string::npos)
                    << key.name << " as type " << type << ": " << why;
            }
        }
    }
}

// A key's default is what its owner reads from an empty store, so it must be
// of the type the key is stored and checked as.
TEST(SaveImportRules, EveryStoredKeysDefaultIsOfItsOwnType) {
    for (const stored_keys::Key& key : stored_keys::All()) {
        EXPECT_EQ(key.initial.type, key.type) << key.name;
        const std::string why = CheckGameSave(OneRow(key, key.initial.type));
        EXPECT_EQ(why, "") << key.name << ": " << why;
    }
}

TEST(SaveImportRules, AKeyIsCheckedInItsOwnStoreOnly) {
    // "money" is a save key: a text under that name in the preference store
    // is no key of the game and is carried over.
    SaveContents c;
    StoredRow row;
    row.key = "money";
    row.type = stored_type::kString;
    c.prefs.push_back(row);
    EXPECT_EQ(CheckGameSave(c), "");
}

// Every key a played game leaves in its two stores belongs to the table with
// the type it is stored as (the sim's own bookkeeping and the member records
// aside), so the import check misses none.
TEST(SaveImportRules, EveryKeyAPlayedGameStoresIsInTheTable) {
    ScratchDir scratch;
    SimOptions o;
    o.dataDir = scratch.File("guild");
    o.days = 12;
    o.strategy = "greedy";
    o.seed = 3;
    std::ostringstream out, err;
    ASSERT_EQ(RunSim(o, out, err, {}), 0) << err.str();
    SqliteStores s = OpenSqliteStores(o.dataDir);
    const std::pair<Store, std::vector<StoredRow>> stores[] = {
        {Store::Save, ReadStoredRows(s.save->Database(), "save_values")},
        {Store::Prefs, ReadStoredRows(s.prefs->Database(), "pref_values")}};
    std::size_t seen = 0;
    for (const auto& [store, rows] : stores) {
        for (const StoredRow& row : rows) {
            if (row.key.rfind("Sim_", 0) == 0 || row.key.rfind("MemberData", 0) == 0) continue;
            const stored_keys::Key* key = stored_keys::Find(store, row.key);
            ASSERT_NE(key, nullptr) << row.key << " has no owner in the table";
            EXPECT_EQ(key->type, row.type) << row.key;
            ++seen;
        }
    }
    EXPECT_GE(seen, 30u);
}

}  // namespace
