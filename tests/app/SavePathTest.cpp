// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdio.h>

#include "app/SaveCommands.h"
#include "platform/DataDir.h"
#include "platform/SaveArchive.h"
#include "platform/SaveBackups.h"
#include "platform/SqliteStores.h"
#include "tests/platform/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// Runs the test inside a scratch folder, so relative paths land there.
class InFolder {
public:
    // The old folder is remembered in the initializer, before the body changes it. The current
    // folder belongs to the whole process, so relative paths everywhere follow it while this
    // object lives.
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
        // Declared after `scratch` and so destroyed before it: the process leaves the folder
        // before the ScratchDir goes away.
        InFolder here(scratch.Path());
        {
            SqliteStores s = OpenSqliteStores(folder);
            s.save->SetInt("money", 12345);
            s.prefs->SetInt("PantryFood", 77);
            s.prefs->Save();
            s.save->KeepSafe();
        }
        // Opening the stores a second time is what exposes a save held only in memory: its values
        // would be gone and the defaults of 0 returned.
        SqliteStores again = OpenSqliteStores(folder);
        EXPECT_EQ(again.save->GetInt("money", 0), 12345);
        EXPECT_EQ(again.prefs->GetInt("PantryFood", 0), 77);
        // The files are the ones of that folder, and nothing else was made.
        EXPECT_GT(fs::file_size(std::string(folder) + "/" + kSaveFileName), 0u);
        EXPECT_GT(fs::file_size(std::string(folder) + "/" + kPrefFileName), 0u);
        std::size_t entries = 0;
        for (const auto& e : fs::directory_iterator(".")) entries += e.path().filename() != "file:" ? 1 : 0;
        // Exactly one entry: a name cut at "?" or stripped of its "file:" would have made a folder
        // or file beside the expected one.
        EXPECT_EQ(entries, 1u);
    }
}

TEST(SavePath, ExportImportAndBackupsTakeAFileNameThatLooksLikeAUri) {
    ScratchDir scratch;
    InFolder here(scratch.Path());
    {
        SqliteStores s = OpenSqliteStores("from");
        s.save->SetInt("money", 4242);
        // The backup folder, and below it the export file, carry a name that as a URI would ask
        // for a database in memory, so the sizes and values checked afterwards have to come from
        // the disk.
        save_backups::BackUp(s.save->Database(), s.prefs->Database(), "file:bk?mode=memory&x=", "2026-12-24");
    }
    EXPECT_TRUE(save_backups::IsGood("file:bk?mode=memory&x=/2026-12-24"));
    ASSERT_EQ(Act(SaveAction::Export, "file:guild?mode=memory&x=", "from"), 0);
    EXPECT_GT(fs::file_size("file:guild?mode=memory&x="), 0u);
    ASSERT_EQ(Act(SaveAction::Import, "file:guild?mode=memory&x=", "to"), 0);
    SqliteStores s = OpenSqliteStores("to");
    EXPECT_EQ(s.save->GetInt("money", 0), 4242);
}

// What a shell makes of `text`, a command line: its last word printed.
std::string AsTheShellReadsIt(const std::string& quoted) {
    // The text is pasted in without added quotes, as a player would. If it fell apart into several
    // words, printf would repeat its format for each and join them without the spaces, so the
    // result would differ from the folder name.
    const std::string command = "printf %s " + quoted;
    FILE* shell = popen(command.c_str(), "r");
    std::string out;
    char buf[256];
    std::size_t got;
    while (shell && (got = fread(buf, 1, sizeof buf, shell)) > 0) out.append(buf, got);
    if (shell) pclose(shell);
    return out;
}

TEST(SavePath, TheRestoreCommandOfARefusalNamesAnOddFolderExactlyWhenPasted) {
    // The double quote, the dollar sign, the backquote and the backslash stay special inside
    // double quotes, while the apostrophe would end a single-quoted word. Between them they catch
    // either style of quoting done without escapes.
    for (const char* name : {"plain", "a\"b", "cost $HOME", "`touch gotcha`", "back\\slash", "it's"}) {
        SCOPED_TRACE(name);
        ScratchDir scratch;
        const std::string dir = scratch.File(name);
        {
            SqliteStores s = OpenSqliteStores(dir);
            s.save->SetInt("money", 300);
            save_backups::BackUp(s.save->Database(), s.prefs->Database(), dir + "/backups", "2026-12-23");
        }
        // 8192 bytes of "x" lack even the SQLite header, so opening must fail and lead to the
        // refusal.
        WriteBytes(dir + "/" + kSaveFileName, std::string(8192, 'x'));
        try {
            OpenSqliteStores(dir);
            ADD_FAILURE() << "the damaged save was opened";
        } catch (const SaveFileError& e) {
            const std::string message = StartRefusal(e, dir);
            const std::string before = "To restore it: pigtail --data-dir ", after = " --restore 2026-12-23";
            const std::size_t from = message.find(before), to = message.find(after);
            ASSERT_NE(from, std::string::npos) << message;
            ASSERT_NE(to, std::string::npos) << message;
            // What stands between the two fixed phrases is the folder as quoted for the shell,
            // with its quotes; for "plain" it has to read back as the full scratch path ending in
            // that name.
            const std::string quoted = message.substr(from + before.size(), to - from - before.size());
            EXPECT_EQ(AsTheShellReadsIt(quoted), dir);
        }
        // A backquoted command that did run would leave its file in the shell's current folder,
        // which is inherited from the test, so that place is checked as well as the scratch
        // folder.
        EXPECT_FALSE(fs::exists(scratch.File("gotcha")));
        EXPECT_FALSE(fs::exists("gotcha"));
        std::error_code ec;
        // Removed so that a file made under one name is not blamed on the next.
        fs::remove("gotcha", ec);
    }
}

}  // namespace
