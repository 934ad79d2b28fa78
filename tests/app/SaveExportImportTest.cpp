// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/SaveCommands.h"
#include "platform/SaveArchive.h"
#include "platform/SaveBackups.h"
#include "platform/SqliteStores.h"
#include "state/MemberData.h"
#include "tests/platform/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// A guild's save with a value of every type in both stores.
void PlantGuild(const std::string& dir, std::int32_t money) {
    SqliteStores s = OpenSqliteStores(dir);
    s.save->SetInt("money", money);
    s.save->SetFloat("SoundVolume", 0.25f);
    s.save->SetString("FirstFormFlg", "S01Q03");
    s.save->SetIntList("Guild_Member_ID", {0, 4, 7});
    s.save->SetIntList("Guild_Member_State", {});
    MemberData m;
    m.name = "<color=#000>ミア";
    m.level = 12;
    SaveMember(*s.save, 4, m);
    s.prefs->SetString("BonusDate_Home", "-8584034644854775808");
    s.prefs->SetFloat("BarReloadTime", 1234.5f);
    s.prefs->SetInt("PantryFood", 77);
    s.prefs->Save();
}

// Vector equality covers order as well as content, so two reads compare equal only when they list
// their rows in the same order.
struct Rows {
    std::vector<StoredRow> save, prefs;
    bool operator==(const Rows&) const = default;
};

Rows RowsOf(const std::string& dir) {
    SqliteStores s = OpenSqliteStores(dir);
    return {ReadStoredRows(s.save->Database(), "save_values"), ReadStoredRows(s.prefs->Database(), "pref_values")};
}

// When `err` is given it is overwritten on each call, also after a success, so it never holds the
// message of an earlier action.
int Act(SaveAction action, const std::string& file, const std::string& dir, std::string* err = nullptr) {
    std::ostringstream out, errors;
    const int rc = RunSaveAction(action, file, dir, out, errors);
    if (err) *err = errors.str();
    return rc;
}

TEST(SaveExportImport, ARoundTripCarriesEveryKeyExactly) {
    ScratchDir scratch;
    const std::string from = scratch.File("from"), to = scratch.File("to"), file = scratch.File("guild.pigtail");
    PlantGuild(from, 1'999'999'999);
    ASSERT_EQ(Act(SaveAction::Export, file, from), 0);
    ASSERT_EQ(Act(SaveAction::Import, file, to), 0);
    const Rows original = RowsOf(from), carried = RowsOf(to);
    EXPECT_EQ(carried, original);
    // The counts keep the comparison above from passing on two empty reads. The six save rows are
    // money, the volume, the form flag, the two lists and MemberData4, so the empty list takes up
    // a row of its own.
    ASSERT_EQ(original.save.size(), 6u);
    ASSERT_EQ(original.prefs.size(), 3u);
    SqliteStores s = OpenSqliteStores(to);
    // 1,999,999,999 fits an int32 but needs more than the 24 bits of precision a float has, so a
    // detour through float would change it.
    EXPECT_EQ(s.save->GetInt("money", 0), 1'999'999'999);
    // 0.25, like 1234.5 below, is exact in binary, so plain equality is the right check.
    EXPECT_EQ(s.save->GetFloat("SoundVolume", 1), 0.25f);
    EXPECT_EQ(s.save->GetIntList("Guild_Member_ID", {}), (std::vector<std::int32_t>{0, 4, 7}));
    EXPECT_EQ(LoadMemberOrDefault(*s.save, 4).name, "<color=#000>ミア");
    EXPECT_EQ(s.prefs->GetFloat("BarReloadTime", 0), 1234.5f);
    // A fresh folder had no save to keep.
    EXPECT_FALSE(fs::exists(to + "/backups"));
    // An export never overwrites a file.
    EXPECT_EQ(Act(SaveAction::Export, file, from), 3);
}

TEST(SaveExportImport, ImportKeepsTheSaveItReplaces) {
    ScratchDir scratch;
    const std::string from = scratch.File("from"), to = scratch.File("to"), file = scratch.File("guild.pigtail");
    PlantGuild(from, 500);
    PlantGuild(to, 9);
    ASSERT_EQ(Act(SaveAction::Export, file, from), 0);
    ASSERT_EQ(Act(SaveAction::Import, file, to), 0);
    EXPECT_EQ(OpenSqliteStores(to).save->GetInt("money", 0), 500);
    std::vector<std::string> kept;
    for (const auto& e : fs::directory_iterator(to + "/backups")) kept.push_back(e.path().filename().string());
    ASSERT_EQ(kept.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the prefix. The rest of the
    // name is left open.
    EXPECT_EQ(kept[0].rfind("replaced-", 0), 0u);
    EXPECT_TRUE(save_backups::IsGood(to + "/backups/" + kept[0]));
    // Reads the kept file directly with SQLite, without opening it as a game store. The 9 is the
    // money of the replaced save, not the 500 that came in.
    RawSqlite old(to + "/backups/" + kept[0] + "/save.sqlite3");
    EXPECT_EQ(old.Text("SELECT value FROM save_values WHERE key='money'"), "9");
}

// Each bad file is refused with a message and leaves the save as it was.
TEST(SaveExportImport, ABadFileIsRefusedAndNothingChanges) {
    ScratchDir scratch;
    const std::string from = scratch.File("from"), to = scratch.File("to");
    PlantGuild(from, 500);
    PlantGuild(to, 9);
    const std::string good = scratch.File("good.pigtail");
    ASSERT_EQ(Act(SaveAction::Export, good, from), 0);
    SaveContents contents;
    {
        SqliteStores s = OpenSqliteStores(from);
        contents.save = ReadStoredRows(s.save->Database(), "save_values");
        contents.prefs = ReadStoredRows(s.prefs->Database(), "pref_values");
        contents.gameVersion = "1.0.7";
    }
    auto written = [&](const std::string& name, const std::function<void(SaveContents&)>& change) {
        SaveContents c = contents;
        change(c);
        save_archive::Write(scratch.File(name), c);
        return scratch.File(name);
    };
    auto rowOf = [](SaveContents& c, const std::string& key) -> StoredRow& {
        for (StoredRow& r : c.save)
            if (r.key == key) return r;
        throw std::runtime_error("no row " + key);
    };
    const std::string bytes = ReadBytes(good);
    WriteBytes(scratch.File("truncated.pigtail"), bytes.substr(0, bytes.size() / 2));
    fs::copy_file(good, scratch.File("tampered.pigtail"));
    { RawSqlite(scratch.File("tampered.pigtail")).Exec("UPDATE save_values SET value=99999999 WHERE key='money'"); }
    {
        RawSqlite foreign(scratch.File("foreign.pigtail"), true);
        foreign.Exec("CREATE TABLE photos(id INTEGER PRIMARY KEY, data BLOB)");
    }
    WriteBytes(scratch.File("text.pigtail"), "money=999999\n");
    {
        // Our tables' names and columns, but no primary key: "money" twice,
        // with a checksum that matches.
        SaveContents twice = contents;
        StoredRow extra = rowOf(twice, "money");
        extra.integer = 5;
        twice.save.push_back(extra);
        RawSqlite keyless(scratch.File("keyless.pigtail"), true);
        keyless.Exec("PRAGMA application_id=" + std::to_string(0x50544758) +
                     "; PRAGMA user_version=1;"
                     "CREATE TABLE archive_meta(name TEXT, value TEXT);"
                     "CREATE TABLE save_values(key TEXT, type INTEGER, value);"
                     "CREATE TABLE pref_values(key TEXT, type INTEGER, value);"
                     "INSERT INTO archive_meta VALUES('game_version', '1.0.7'), ('checksum', '" +
                     save_archive::Checksum(twice) + "')");
        for (const auto& [table, rows] : {std::pair{"save_values", &twice.save}, std::pair{"pref_values", &twice.prefs}})
            for (const StoredRow& r : *rows) {
                sqlite3_stmt* st = nullptr;
                const std::string sql = std::string("INSERT INTO ") + table + " VALUES(?, ?, ?)";
                sqlite3_prepare_v2(keyless.Handle(), sql.c_str(), -1, &st, nullptr);
                sqlite3_bind_text(st, 1, r.key.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(st, 2, r.type);
                if (r.storage == SQLITE_INTEGER) sqlite3_bind_int64(st, 3, r.integer);
                if (r.storage == SQLITE_FLOAT) sqlite3_bind_double(st, 3, r.real);
                if (r.storage == SQLITE_TEXT) sqlite3_bind_text(st, 3, r.text.c_str(), -1, SQLITE_TRANSIENT);
                ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
                sqlite3_finalize(st);
            }
    }

    struct Case {
        std::string file;
        const char* reason;
    } cases[] = {
        {scratch.File("missing.pigtail"), "there is no such file"},
        {scratch.File("truncated.pigtail"), "is not a save this game can take"},
        {scratch.File("text.pigtail"), "it is not a database"},
        {scratch.File("foreign.pigtail"), "it is not an export of this game"},
        {from + "/save.sqlite3", "it is not an export of this game"},
        {scratch.File("tampered.pigtail"), "its checksum does not match"},
        {scratch.File("keyless.pigtail"), "its tables are not those of an export"},
        {written("newer.pigtail", [](SaveContents& c) { c.gameVersion = "1.0.10"; }), "newer than this game (1.0.7)"},
        {written("money-as-text.pigtail",
                 [&](SaveContents& c) {
                     StoredRow& r = rowOf(c, "money");
                     r.type = 3;
                     r.storage = 3;  // SQLITE_TEXT
                     r.text = "lots";
                 }),
         "\"money\" does not hold the type the game reads"},
        {written("broken-member.pigtail", [&](SaveContents& c) { rowOf(c, "MemberData4").text = "{\"name\":"; }),
         "\"MemberData4\" is not a member record the game can read"},
        {written("bad-list.pigtail", [&](SaveContents& c) { rowOf(c, "Guild_Member_ID").text = "0,x"; }),
         "\"Guild_Member_ID\" is not a list of numbers"},
    };
    const Rows before = RowsOf(to);
    const std::string saveBytes = ReadBytes(to + "/save.sqlite3");
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(Act(SaveAction::Import, c.file, to, &err), 3) << c.file;
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.file << ": " << err;
        EXPECT_NE(err.find("何も変更していません"), std::string::npos) << err;
        EXPECT_EQ(ReadBytes(to + "/save.sqlite3"), saveBytes) << c.file;
        EXPECT_FALSE(fs::exists(to + "/backups")) << c.file;
    }
    EXPECT_EQ(RowsOf(to), before);
}

TEST(SaveRestore, ADamagedSaveNamesTheNewestGoodBackupWhichThenRestoresIt) {
    ScratchDir scratch;
    const std::string dir = scratch.File("game");
    PlantGuild(dir, 300);
    {
        SqliteStores s = OpenSqliteStores(dir);
        save_backups::BackUp(s.save->Database(), s.prefs->Database(), dir + "/backups", "2026-12-23");
        s.save->SetInt("money", 400);
        save_backups::BackUp(s.save->Database(), s.prefs->Database(), dir + "/backups", "2026-12-24");
    }
    WriteBytes(dir + "/backups/2026-12-24/preferences.sqlite3", "damaged");
    const std::string save = dir + "/save.sqlite3";
    std::string bytes = ReadBytes(save);
    for (std::size_t i = 100; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0x5a);
    WriteBytes(save, bytes);

    try {
        OpenSqliteStores(dir);
        FAIL() << "the damaged save was opened";
    } catch (const SaveFileError& e) {
        const std::string message = StartRefusal(e, dir);
        EXPECT_NE(message.find("The newest good backup is from 2026-12-23 (" + dir + "/backups/2026-12-23)"), std::string::npos)
            << message;
        EXPECT_NE(message.find("To restore it: pigtail --data-dir \"" + dir + "\" --restore 2026-12-23"), std::string::npos)
            << message;
        EXPECT_NE(message.find("最新の正常なバックアップは 2026-12-23"), std::string::npos) << message;
    }
    std::string err;
    EXPECT_EQ(Act(SaveAction::Restore, "2026-12-24", dir, &err), 3);  // the damaged one
    EXPECT_NE(err.find("is not a sound backup"), std::string::npos) << err;
    ASSERT_EQ(Act(SaveAction::Restore, "2026-12-23", dir, &err), 0) << err;
    EXPECT_EQ(OpenSqliteStores(dir).save->GetInt("money", 0), 300);
    // The damaged save is kept aside, byte for byte.
    bool kept = false;
    for (const auto& e : fs::directory_iterator(dir + "/backups"))
        if (e.path().filename().string().rfind("replaced-", 0) == 0)
            kept = ReadBytes(e.path().string() + "/save.sqlite3") == bytes;
    EXPECT_TRUE(kept);
}

}  // namespace
