#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/SaveCommands.h"
#include "platform/DataDir.h"
#include "platform/SaveBackups.h"
#include "platform/SqliteStores.h"
#include "tests/platform/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// Runs the test inside a scratch folder, so relative paths land there.
class InFolder {
public:
    explicit InFolder(const std::string& dir) : before_(fs::current_path()) { fs::current_path(dir); }
    ~InFolder() { fs::current_path(before_); }

private:
    fs::path before_;
};

int Act(SaveAction action, const std::string& file, const std::string& dir) {
    std::ostringstream out, err;
    return RunSaveAction(action, file, dir, out, err);
}

// Folder names a player may give, relative to where the game starts. The
// ones beginning with "file:" are what SQLite would read as a URI: the first
// would keep the save in memory only, the second would open "rel/...".
const char* const kOddFolders[] = {
    "file:d?mode=memory&x=", "file:rel", "with space", "quote\"'$(touch x)`;|", "日本語の保存", "-dash", ":memory:",
};

TEST(SavePath, AnOddFolderNameHoldsTheSaveOnDiskUnderThatVeryName) {
    for (const char* folder : kOddFolders) {
        SCOPED_TRACE(folder);
        ScratchDir scratch;
        InFolder here(scratch.Path());
        {
            SqliteStores s = OpenSqliteStores(folder);
            s.save->SetInt("money", 12345);
            s.prefs->SetInt("PantryFood", 77);
            s.prefs->Save();
            s.save->KeepSafe();
        }
        SqliteStores again = OpenSqliteStores(folder);
        EXPECT_EQ(again.save->GetInt("money", 0), 12345);
        EXPECT_EQ(again.prefs->GetInt("PantryFood", 0), 77);
        // The files are the ones of that folder, and nothing else was made.
        EXPECT_GT(fs::file_size(std::string(folder) + "/" + kSaveFileName), 0u);
        EXPECT_GT(fs::file_size(std::string(folder) + "/" + kPrefFileName), 0u);
        std::size_t entries = 0;
        for (const auto& e : fs::directory_iterator(".")) entries += e.path().filename() != "file:" ? 1 : 0;
        EXPECT_EQ(entries, 1u);
    }
}

TEST(SavePath, ExportImportAndBackupsTakeAFileNameThatLooksLikeAUri) {
    ScratchDir scratch;
    InFolder here(scratch.Path());
    {
        SqliteStores s = OpenSqliteStores("from");
        s.save->SetInt("money", 4242);
        save_backups::BackUp(s.save->Database(), s.prefs->Database(), "file:bk?mode=memory&x=", "2026-12-24");
    }
    EXPECT_TRUE(save_backups::IsGood("file:bk?mode=memory&x=/2026-12-24"));
    ASSERT_EQ(Act(SaveAction::Export, "file:guild?mode=memory&x=", "from"), 0);
    EXPECT_GT(fs::file_size("file:guild?mode=memory&x="), 0u);
    ASSERT_EQ(Act(SaveAction::Import, "file:guild?mode=memory&x=", "to"), 0);
    SqliteStores s = OpenSqliteStores("to");
    EXPECT_EQ(s.save->GetInt("money", 0), 4242);
}

}  // namespace
