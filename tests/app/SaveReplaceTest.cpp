#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "app/SaveCommands.h"
#include "platform/SqliteStores.h"
#include "tests/platform/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

int Act(SaveAction action, const std::string& file, const std::string& dir) {
    std::ostringstream out, err;
    return RunSaveAction(action, file, dir, out, err);
}

void PlantMoney(const std::string& dir, std::int32_t money) {
    SqliteStores s = OpenSqliteStores(dir);
    s.save->SetInt("money", money);
}

// The money of every save kept in `dir`/backups by an import or a restore.
std::multiset<std::string> KeptMoney(const std::string& dir) {
    std::multiset<std::string> money;
    for (const auto& e : fs::directory_iterator(dir + "/backups")) {
        RawSqlite kept(e.path().string() + "/save.sqlite3");
        money.insert(kept.Text("SELECT value FROM save_values WHERE key='money'"));
    }
    return money;
}

TEST(SaveReplace, ImportsInTheSameSecondEachKeepTheSaveTheyReplace) {
    ScratchDir scratch;
    const std::string to = scratch.File("to");
    PlantMoney(scratch.File("a"), 500);
    PlantMoney(scratch.File("b"), 600);
    PlantMoney(to, 9);
    ASSERT_EQ(Act(SaveAction::Export, scratch.File("a.pigtail"), scratch.File("a")), 0);
    ASSERT_EQ(Act(SaveAction::Export, scratch.File("b.pigtail"), scratch.File("b")), 0);
    ASSERT_EQ(Act(SaveAction::Import, scratch.File("a.pigtail"), to), 0);
    ASSERT_EQ(Act(SaveAction::Import, scratch.File("b.pigtail"), to), 0);
    ASSERT_EQ(Act(SaveAction::Import, scratch.File("a.pigtail"), to), 0);
    EXPECT_EQ(OpenSqliteStores(to).save->GetInt("money", 0), 500);
    // The guild's own save (9) is never thrown away by a later import.
    EXPECT_EQ(KeptMoney(to), (std::multiset<std::string>{"9", "500", "600"}));
}

}  // namespace
