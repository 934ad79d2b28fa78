// SPDX-License-Identifier: MIT
// Carrying the save of a game that is playing (the web page's download and
// load): the same file and the same checks as --export and --import.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/SaveCommands.h"
#include "app/SaveImportRules.h"
#include "platform/SqliteStores.h"
#include "tests/platform/ScratchDir.h"

namespace {

struct Rows {
    std::vector<StoredRow> save, prefs;
    bool operator==(const Rows&) const = default;
};

Rows RowsOf(const std::string& dir) {
    SqliteStores s = OpenSqliteStores(dir);
    return {ReadStoredRows(s.save->Database(), "save_values"), ReadStoredRows(s.prefs->Database(), "pref_values")};
}

int Act(SaveAction action, const std::string& file, const std::string& dir) {
    std::ostringstream out, err;
    return RunSaveAction(action, file, dir, out, err);
}

TEST(SaveLoadInPlay, ThePlayingGamesDownloadIsAnExportWithWhatItHeld) {
    ScratchDir scratch;
    const std::string playing = scratch.File("playing"), desktop = scratch.File("desktop");
    const std::string file = scratch.File("guild.pigtail");
    {
        SqliteStores s = OpenSqliteStores(playing);
        s.save->SetInt("money", 4321);
        s.prefs->SetInt("PantryFood", 77);  // held by the store, not written yet
        ExportPlaying(*s.save, *s.prefs, file);
    }
    ASSERT_EQ(Act(SaveAction::Import, file, desktop), 0);
    EXPECT_EQ(RowsOf(desktop), RowsOf(playing));
    SqliteStores s = OpenSqliteStores(desktop);
    EXPECT_EQ(s.save->GetInt("money", 0), 4321);
    EXPECT_EQ(s.prefs->GetInt("PantryFood", 0), 77);
}

TEST(SaveLoadInPlay, ADesktopExportLoadsInTwoStepsAsImportDoes) {
    ScratchDir scratch;
    const std::string desktop = scratch.File("desktop"), page = scratch.File("page");
    const std::string file = scratch.File("guild.pigtail");
    {
        SqliteStores s = OpenSqliteStores(desktop);
        s.save->SetInt("money", 900);
        s.save->SetIntList("Guild_Member_ID", {0, 3});
        s.prefs->SetFloat("BarReloadTime", 12.5f);
        s.prefs->Save();
        SqliteStores p = OpenSqliteStores(page);
        p.save->SetInt("money", 5);
    }
    ASSERT_EQ(Act(SaveAction::Export, file, desktop), 0);
    std::string error;
    const std::optional<SaveContents> contents = ReadImport(file, error);
    ASSERT_TRUE(contents) << error;
    std::ostringstream out;
    ReplaceSave(*contents, page, "guild.pigtail", out);
    EXPECT_EQ(RowsOf(page), RowsOf(desktop));
    EXPECT_NE(out.str().find("kept in"), std::string::npos) << out.str();
}

// A refused file names the file as the player chose it, in both languages,
// and the save it would have replaced is untouched.
TEST(SaveLoadInPlay, ARefusedFileIsExplainedByItsOwnNameAndChangesNothing) {
    ScratchDir scratch;
    const std::string page = scratch.File("page"), source = scratch.File("source");
    {
        SqliteStores p = OpenSqliteStores(page);
        p.save->SetInt("money", 5);
        SqliteStores s = OpenSqliteStores(source);
        s.save->SetString("money", "lots");  // not the number the game reads
    }
    const std::string wrongType = scratch.File("wrong-type.pigtail"), notASave = scratch.File("notes.txt");
    ASSERT_EQ(Act(SaveAction::Export, wrongType, source), 0);
    std::ofstream(notASave) << "my shopping list\n";
    const Rows before = RowsOf(page);
    struct Case {
        std::string path, name, en, ja;
    };
    for (const Case& c : {Case{wrongType, "mine.pigtail", "\"money\"", "「money」"},
                          Case{notASave, "notes.txt", "\"notes.txt\" is not a save", "「notes.txt」"}}) {
        std::string error;
        EXPECT_FALSE(ReadImport(c.path, error)) << c.name;
        const SaveLoadRefusal told = LoadRefusal(error, c.path, c.name);
        EXPECT_EQ(told.en.rfind("This file was not loaded as the save, and nothing was changed.\n", 0), 0u) << told.en;
        EXPECT_EQ(told.ja.rfind("このファイルはセーブとして読み込みませんでした。何も変更していません。\n", 0), 0u) << told.ja;
        EXPECT_NE(told.en.find(c.en), std::string::npos) << told.en;
        EXPECT_NE(told.ja.find(c.ja), std::string::npos) << told.ja;
        EXPECT_EQ(told.en.find(scratch.File("")), std::string::npos) << told.en;  // not the folder it was read from
        EXPECT_EQ(told.ja.find("Nothing was changed"), std::string::npos) << told.ja;
    }
    EXPECT_EQ(RowsOf(page), before);
}

}  // namespace
