// SPDX-License-Identifier: MIT
#include "platform/SaveBackups.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>

#include "platform/Clock.h"
#include "platform/DataDir.h"
#include "platform/PrivateFolders.h"
#include "platform/SaveFileError.h"
#include "platform/SqlitePath.h"

namespace save_backups {
namespace {

namespace fs = std::filesystem;

// Must equal the application_id SqliteDatabase writes, or a fresh copy would fail IsGood.
constexpr std::int64_t kGameFileId = 0x50544731;  // "PTG1", as every save file is marked

bool IsDate(const std::string& name) {
    int y, m, d;
    char tail;
    return name.size() == 10 && std::sscanf(name.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) == 3 && m >= 1 && m <= 12 &&
           d >= 1 && d <= 31 && name[4] == '-' && name[7] == '-';
}

// Days since 1970-01-01 of a checked date.
std::int64_t DayNumber(const std::string& date) {
    int y = 0, m = 0, d = 0;
    std::sscanf(date.c_str(), "%4d-%2d-%2d", &y, &m, &d);
    return (ticks::FromCivil(y, m, d, 0, 0, 0) - ticks::kUnixEpoch) / (86400 * ticks::kPerSecond);
}

// Monday-to-Sunday week of a day number (1970-01-01 was a Thursday).
std::int64_t WeekOf(std::int64_t day) {
    // Day 0 is three days after its Monday, so adding 3 puts week edges on multiples of 7: day 3,
    // a Sunday, gives 6 / 7 = 0 and day 4 gives 1. Subtracting 6 rounds negative days down: day -4
    // gives -7 / 7 = -1.
    const std::int64_t shifted = day + 3;
    return shifted >= 0 ? shifted / 7 : (shifted - 6) / 7;
}

void CopyOnline(sqlite3* source, const std::string& target) {
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(SqlitePlainPath(target).c_str(), &dest,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::string problem;
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", source, "main");
        if (!backup) {
            problem = sqlite3_errmsg(dest);
        } else {
            rc = sqlite3_backup_step(backup, -1);
            const int finish = sqlite3_backup_finish(backup);
            if (rc != SQLITE_DONE) problem = sqlite3_errstr(rc);
            else if (finish != SQLITE_OK) problem = sqlite3_errstr(finish);
        }
        // A backup stands alone: one file, no log beside it.
        if (problem.empty() && sqlite3_exec(dest, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
            problem = sqlite3_errmsg(dest);
    } else {
        problem = sqlite3_errstr(rc);
    }
    if (sqlite3_close_v2(dest) != SQLITE_OK && problem.empty()) problem = "the backup could not be closed";
    if (!problem.empty()) throw SaveFileError(target, SaveFileProblem::WriteFailed, problem);
}

bool IsGoodFile(const std::string& path, const char* table) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(SqlitePlainPath(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return false;
    }
    // A failed query gives "\x01", which matches none of the expected answers, so an unreadable
    // file counts as bad instead of throwing.
    auto text = [db](const std::string& sql) -> std::string {
        sqlite3_stmt* st = nullptr;
        std::string out = "\x01";  // no answer
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            out = t ? reinterpret_cast<const char*>(t) : "";
        }
        sqlite3_finalize(st);
        return out;
    };
    const bool good = text("PRAGMA integrity_check") == "ok" && text("PRAGMA application_id") == std::to_string(kGameFileId) &&
                      text(std::string("SELECT count(*) FROM sqlite_schema WHERE type='table' AND name='") + table + "'") == "1";
    sqlite3_close_v2(db);
    return good;
}

}  // namespace

// Daily backups from 2026-12-01 to 2026-12-24 leave ten: the 24th to the 18th, then the 14th, 7th
// and 1st as the first of their weeks; the 21st is already among the seven. Duplicates are dropped
// first so they cannot use up a slot.
std::vector<std::string> Keep(std::vector<std::string> dates) {
    std::sort(dates.begin(), dates.end(), std::greater<>());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    std::set<std::string> keep;
    for (std::size_t i = 0; i < dates.size() && i < 7; ++i) keep.insert(dates[i]);
    std::map<std::int64_t, std::string, std::greater<>> firstOfWeek;
    for (const std::string& date : dates) firstOfWeek[WeekOf(DayNumber(date))] = date;  // oldest last wins
    int weeks = 0;
    for (const auto& [week, date] : firstOfWeek) {
        if (weeks++ == 4) break;
        keep.insert(date);
    }
    return {keep.rbegin(), keep.rend()};
}

std::vector<std::string> Dates(const std::string& backupsDir) {
    std::vector<std::string> dates;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(backupsDir, ec)) {
        const std::string name = entry.path().filename().string();
        if (IsDate(name) && entry.is_directory(ec)) dates.push_back(name);
    }
    std::sort(dates.begin(), dates.end(), std::greater<>());
    return dates;
}

bool IsGood(const std::string& folder) {
    return IsGoodFile(folder + "/" + kSaveFileName, "save_values") && IsGoodFile(folder + "/" + kPrefFileName, "pref_values");
}

std::optional<std::string> NewestGood(const std::string& backupsDir) {
    for (const std::string& date : Dates(backupsDir))
        if (IsGood(backupsDir + "/" + date)) return backupsDir + "/" + date;
    return std::nullopt;
}

namespace {
// Renames a backup folder out of sight (to ".part") before deleting it, so a
// kill on the way leaves it whole under its name or not there at all.
void Discard(const std::string& folder, const std::function<void()>& beforeStep) {
    std::error_code ec;
    const std::string gone = folder + ".part";
    fs::remove_all(gone, ec);
    if (beforeStep) beforeStep();
    fs::rename(folder, gone, ec);
    if (ec) return;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(gone, ec)) files.push_back(entry.path());
    for (const fs::path& file : files) {
        if (beforeStep) beforeStep();
        fs::remove_all(file, ec);
    }
    if (beforeStep) beforeStep();
    fs::remove(gone, ec);
}
}  // namespace

void CopyInto(SqliteDatabase& save, SqliteDatabase& prefs, const std::string& folder) {
    std::error_code ec;
    const std::string part = folder + ".part";
    fs::remove_all(part, ec);
    CreatePrivateFolders(part, ec);
    if (ec) throw SaveFileError(part, SaveFileProblem::CannotCreate, ec.message());
    try {
        CopyOnline(save.Handle(), part + "/" + kSaveFileName);
        CopyOnline(prefs.Handle(), part + "/" + kPrefFileName);
        if (!IsGood(part)) throw SaveFileError(part, SaveFileProblem::WriteFailed, "the backup failed its integrity check");
    } catch (...) {
        fs::remove_all(part, ec);
        throw;
    }
    // One step puts the new folder in the old one's place, so a kill leaves
    // the older backup or the newer one under the name, never none; the old
    // one, now under ".part", goes afterwards (or with the next backup).
#ifdef RENAME_EXCHANGE
    if (::renameat2(AT_FDCWD, part.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) {
        fs::remove_all(part, ec);
        return;
    }
#else
    errno = fs::exists(folder, ec) ? EXDEV : ENOENT;  // no exchange here (the browser's file system)
#endif
    // No folder there yet, or a file system that cannot exchange.
    if (errno != ENOENT) {
        const std::string older = folder + ".older";
        fs::remove_all(older, ec);
        fs::rename(folder, older, ec);
        fs::rename(part, folder, ec);
        if (!ec) Discard(older, {});
    } else {
        fs::rename(part, folder, ec);
    }
    if (ec) throw SaveFileError(folder, SaveFileProblem::WriteFailed, ec.message());
}

void BackUp(SqliteDatabase& save, SqliteDatabase& prefs, const std::string& backupsDir, const std::string& date) {
    CopyInto(save, prefs, backupsDir + "/" + date);
    Prune(backupsDir);
}

void Prune(const std::string& backupsDir, const std::function<void()>& beforeStep) {
    const std::vector<std::string> dates = Dates(backupsDir);
    const std::vector<std::string> keep = Keep(dates);
    std::error_code ec;
    // A ".part" is a copy a kill cut short, or an old one already replaced
    // or dropped; an ".older" one was being replaced where folders cannot be
    // exchanged.
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator(backupsDir, ec))
        if (entry.path().extension() == ".part" || entry.path().extension() == ".older") leftovers.push_back(entry.path());
    for (const fs::path& leftover : leftovers) fs::remove_all(leftover, ec);
    for (const std::string& d : dates)
        if (std::find(keep.begin(), keep.end(), d) == keep.end()) Discard(backupsDir + "/" + d, beforeStep);
}

std::string DateOf(std::int64_t t) {
    const std::time_t seconds = static_cast<std::time_t>((t - ticks::kUnixEpoch) / ticks::kPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

}  // namespace save_backups
