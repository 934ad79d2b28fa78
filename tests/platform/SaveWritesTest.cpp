// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/SaveWrites.h"
#include "platform/SqliteStores.h"
#include "tests/platform/ScratchDir.h"

namespace {

// Collects every write told while it lives.
class HeardWrites {
public:
    HeardWrites() {
        ListenForSaveWrites([this](const std::string& path) { paths.push_back(path); });
    }
    ~HeardWrites() { ListenForSaveWrites({}); }
    std::vector<std::string> paths;
};

struct Case {
    const char* what;
    std::function<void(SqliteStores&)> act;
    std::vector<std::string> files;  // the files told, in order
};

// The browser copies a file to its storage when told: every action that was
// committed must be told once it is on the file, and one that was not, never.
TEST(SaveWrites, EveryCommitIsToldWithItsFileOnceItLanded) {
    const std::vector<Case> cases = {
        {"a single save", [](SqliteStores& s) { s.save->SetInt("money", 40); }, {"save.sqlite3"}},
        {"a group is told once, at its end",
         [](SqliteStores& s) {
             SaveGroup group(*s.save);
             s.save->SetInt("money", 10);
             s.save->SetInt("food", 290);
             s.save->SetString("name", "Mia");
         },
         {"save.sqlite3"}},
        {"a group over both stores: the save, then the preferences it carried",
         [](SqliteStores& s) {
             SaveGroup group(*s.save);
             s.save->SetInt("food", 150);
             s.prefs->SetInt("PantryFood", 0);
             s.prefs->Save();
         },
         {"save.sqlite3", "preferences.sqlite3"}},
        {"a group left by an exception lands nothing and is not told",
         [](SqliteStores& s) {
             try {
                 SaveGroup group(*s.save);
                 s.save->SetInt("money", 99);
                 throw std::runtime_error("cut");
             } catch (const std::runtime_error&) {
             }
         },
         {}},
        {"a preference save",
         [](SqliteStores& s) {
             s.prefs->SetFloat("Volume", 0.5f);
             s.prefs->Save();
         },
         {"preferences.sqlite3"}},
        {"a preference save with nothing changed", [](SqliteStores& s) { s.prefs->Save(); }, {}},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        SqliteStores stores = OpenSqliteStores(dir.Path());
        HeardWrites heard;
        c.act(stores);
        std::vector<std::string> expected;
        for (const std::string& f : c.files) expected.push_back(dir.File(f));
        EXPECT_EQ(heard.paths, expected) << c.what;
    }
}

TEST(SaveWrites, TheLogFoldedIntoTheFileIsToldToo) {
    ScratchDir dir;
    SqliteStores stores = OpenSqliteStores(dir.Path());
    stores.save->SetInt("money", 40);
    HeardWrites heard;
    stores.save->KeepSafe();
    EXPECT_EQ(heard.paths, std::vector<std::string>{dir.File("save.sqlite3")});
}

}  // namespace
