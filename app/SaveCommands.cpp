// SPDX-License-Identifier: MIT
#include "app/SaveCommands.h"

#include <ctime>
#include <filesystem>
#include <ostream>

#include "app/SaveImportRules.h"
#include "platform/DataDir.h"
#include "platform/PrivateFolders.h"
#include "platform/SaveArchive.h"
#include "platform/SaveBackups.h"
#include "platform/SqliteStores.h"
#include "state/DataStorage.h"
#include "state/RealTime.h"

namespace {

namespace fs = std::filesystem;

// The folder as a shell reads it back inside double quotes, for a command the
// player copies into a terminal: the game itself never runs a shell.
std::string DoubleQuoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '$' || c == '`' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string BackupsDir(const std::string& dataDir) { return dataDir + "/" + save_backups::kFolder; }

bool IsUnreadableSave(SaveFileProblem p) {
    return p == SaveFileProblem::Damaged || p == SaveFileProblem::NotADatabase || p == SaveFileProblem::WrongContents;
}

// A folder for the save an import or restore replaces, by the system clock
// in local time: "replaced-2026-12-24-183005", with "-2", "-3"... when that
// name is taken (two imports in one second), so a kept save is never
// replaced by a later one.
std::string ReplacedFolder(const std::string& backupsDir) {
    const std::int64_t now = SystemClock().NowTicks();
    const std::time_t seconds = static_cast<std::time_t>((now - ticks::kUnixEpoch) / ticks::kPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    char time[16];
    std::snprintf(time, sizeof time, "%02d%02d%02d", local.tm_hour, local.tm_min, local.tm_sec);
    const std::string base = backupsDir + "/replaced-" + save_backups::DateOf(now) + "-" + time;
    std::string folder = base;
    std::error_code ec;
    for (int n = 2; fs::exists(folder, ec) || fs::exists(folder + ".part", ec); ++n) folder = base + "-" + std::to_string(n);
    return folder;
}

// Moves files that cannot be opened out of the way, untouched, so the save
// can be replaced without losing them.
void MoveAside(const std::string& dataDir, const std::string& folder) {
    std::error_code ec;
    CreatePrivateFolders(folder, ec);
    if (ec) throw SaveFileError(folder, SaveFileProblem::CannotCreate, ec.message());
    for (const char* name : {kSaveFileName, kPrefFileName}) {
        for (const std::string suffix : {"", "-wal", "-journal"}) {
            const std::string from = dataDir + "/" + name + suffix;
            if (!fs::exists(from, ec)) continue;
            fs::rename(from, folder + "/" + name + suffix, ec);
            if (ec) throw SaveFileError(from, SaveFileProblem::CannotCreate, ec.message());
        }
    }
}

SaveContents RowsOf(SqliteDatabase& save, SqliteDatabase& prefs) {
    SaveContents contents;
    contents.gameVersion = DataStorage::kSaveVersion;
    contents.save = ReadStoredRows(save, "save_values");
    contents.prefs = ReadStoredRows(prefs, "pref_values");
    return contents;
}

}  // namespace

// Makes `contents` the save in `dataDir`, keeping the save it replaces.
void ReplaceSave(const SaveContents& contents, const std::string& dataDir, const std::string& source, std::ostream& out) {
    std::error_code ec;
    const bool hadSave = fs::exists(dataDir + "/" + kSaveFileName, ec) || fs::exists(dataDir + "/" + kPrefFileName, ec);
    const std::string kept = ReplacedFolder(BackupsDir(dataDir));
    SqliteStores stores;
    try {
        stores = OpenSqliteStores(dataDir);
        if (hadSave) save_backups::CopyInto(stores.save->Database(), stores.prefs->Database(), kept);
    } catch (const SaveFileError& e) {
        if (!IsUnreadableSave(e.Problem())) throw;
        stores = {};
        MoveAside(dataDir, kept);
        stores = OpenSqliteStores(dataDir);
    }
    // Both stores change, one after the other: the rows wait whole beside
    // them until both hold them, so a kill in between is finished at the next
    // opening (see OpenSqliteStores).
    const std::string pending = dataDir + "/" + kPendingReplaceName;
    fs::remove(pending, ec);
    SaveContents staged = contents;
    staged.gameVersion = DataStorage::kSaveVersion;  // a backup carries none
    save_archive::Write(pending, staged);
    try {
        ReplaceStoredRows(stores.prefs->Database(), "pref_values", contents.prefs);
    } catch (const SaveFileError&) {
        // Rolled back: nothing changed, so nothing is left to finish later.
        fs::remove(pending, ec);
        throw;
    }
    // From here a failure leaves the file: the preferences are already the
    // new ones, and the next opening puts the save with them.
    ReplaceStoredRows(stores.save->Database(), "save_values", contents.save);
    fs::remove(pending, ec);
    out << "The save in " << dataDir << " is now the one from " << source << ".\n";
    if (hadSave) out << "The save it replaced is kept in " << kept << ".\n";
    out << dataDir << " のセーブを " << source << " のものに置き換えました。\n";
    if (hadSave) out << "置き換えたセーブは " << kept << " に残しています。\n";
}

void ExportPlaying(SqliteSaveStore& save, SqlitePrefStore& prefs, const std::string& file) {
    prefs.Save();
    save_archive::Write(file, RowsOf(save.Database(), prefs.Database()));
}

std::optional<SaveContents> ReadImport(const std::string& file, std::string& error) {
    std::optional<SaveContents> contents = save_archive::Read(file, DataStorage::kSaveVersion, error);
    if (contents) error = CheckGameSave(*contents);
    if (!error.empty()) return std::nullopt;
    return contents;
}

namespace {

int Export(const std::string& file, const std::string& dataDir, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!fs::exists(dataDir + "/" + kSaveFileName, ec)) {
        err << "pigtail: there is no save in " << dataDir << " to export.\n"
            << dataDir << " にエクスポートするセーブがありません。\n";
        return 3;
    }
    SqliteStores stores = OpenSqliteStores(dataDir);
    save_archive::Write(file, RowsOf(stores.save->Database(), stores.prefs->Database()));
    out << "Exported the save of " << dataDir << " to " << file << ".\n"
        << dataDir << " のセーブを " << file << " に書き出しました。\n";
    return 0;
}

int Import(const std::string& file, const std::string& dataDir, std::ostream& out, std::ostream& err) {
    std::string error;
    std::optional<SaveContents> contents = save_archive::Read(file, DataStorage::kSaveVersion, error);
    if (contents) error = CheckGameSave(*contents);
    if (!error.empty()) {
        err << "pigtail: " << error << "\n";
        if (contents) err << "Nothing was changed. 何も変更していません。\n";
        return 3;
    }
    ReplaceSave(*contents, dataDir, file, out);
    return 0;
}

int Restore(const std::string& backup, const std::string& dataDir, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    // A plain name (a date) names a backup of this save; anything else is a path.
    const std::string inBackups = BackupsDir(dataDir) + "/" + backup;
    const bool plain = backup.find('/') == std::string::npos && backup != "." && backup != "..";
    const std::string folder = plain && fs::is_directory(inBackups, ec) ? inBackups : backup;
    std::string error;
    std::optional<SaveContents> contents = save_archive::ReadGameFiles(folder, error);
    if (contents) error = CheckGameSave(*contents);
    if (!error.empty()) {
        err << "pigtail: " << error << "\n";
        if (contents) err << "Nothing was changed. 何も変更していません。\n";
        return 3;
    }
    ReplaceSave(*contents, dataDir, folder, out);
    return 0;
}

}  // namespace

int RunSaveAction(SaveAction action, const std::string& file, const std::string& dataDir, std::ostream& out, std::ostream& err) {
    try {
        switch (action) {
            case SaveAction::Export: return Export(file, dataDir, out, err);
            case SaveAction::Import: return Import(file, dataDir, out, err);
            case SaveAction::Restore: return Restore(file, dataDir, out, err);
            case SaveAction::None: break;
        }
    } catch (const SaveFileError& e) {
        err << "pigtail: " << e.what() << "\n";
        return 3;
    }
    return 0;
}

void InstallDayBackups(SqliteSaveStore& save, SqlitePrefStore& prefs, const std::string& dataDir, const Clock& clock,
                       std::ostream& err) {
    SqliteSaveStore* s = &save;
    SqlitePrefStore* p = &prefs;
    const Clock* c = &clock;
    std::ostream* e = &err;
    save.SetKeeper([s, p, c, e, dataDir] {
        p->Database().Checkpoint();
        try {
            // Dated by the game's own now, which never goes behind a moment it
            // has seen: with the clock set back, the day's backup still lands
            // in the newest folder instead of an old date the thinning drops.
            const std::int64_t now = RealTime(*p, *c).Now();
            save_backups::BackUp(s->Database(), p->Database(), BackupsDir(dataDir), save_backups::DateOf(now));
        } catch (const SaveFileError& failure) {
            *e << "pigtail: the day's backup was not made; the save itself is fine.\n" << failure.what() << "\n";
        }
    });
}

std::string StartRefusal(const SaveFileError& e, const std::string& dataDir) {
    std::string text = e.what();
    if (!IsUnreadableSave(e.Problem())) return text;
    const std::optional<std::string> good = save_backups::NewestGood(BackupsDir(dataDir));
    if (!good) return text;
    const std::string date = fs::path(*good).filename().string();
    const std::string command = "pigtail --data-dir " + DoubleQuoted(dataDir) + " --restore " + date;
    text += "\nThe newest good backup is from " + date + " (" + *good + "). To restore it: " + command;
    text += "\n最新の正常なバックアップは " + date + " のもの（" + *good + "）です。戻すには: " + command;
    return text;
}
