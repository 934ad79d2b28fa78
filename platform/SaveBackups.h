// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/SqliteDatabase.h"

// The day's backups of both stores in `backups/` beside the save: one folder
// per date ("2026-12-24") holding a copy of each file, made with SQLite's
// online backup (never a copy of the bytes of a live file) and checked with
// integrity_check before it takes the place of an older one.
namespace save_backups {

inline constexpr const char* kFolder = "backups";

// Backs up both databases into `backupsDir`/`date` (replacing that date's
// earlier backup), then thins the folder out (Keep). Throws SaveFileError
// when the backup cannot be written; the save itself is never touched.
void BackUp(SqliteDatabase& save, SqliteDatabase& prefs, const std::string& backupsDir, const std::string& date);

// Thins the folder out (Keep) and clears what kills left half made. A
// dropped backup is renamed out of sight before it is deleted: every dated
// folder is always whole or absent. `beforeStep`, when given, is called
// before each change on the disk (for tests that cut the pruning short).
void Prune(const std::string& backupsDir, const std::function<void()>& beforeStep = {});

// Copies both databases into `folder` (made beside it as folder + ".part",
// checked, then renamed into place). Throws SaveFileError.
void CopyInto(SqliteDatabase& save, SqliteDatabase& prefs, const std::string& folder);

// Of the backup dates given ("YYYY-MM-DD"), those to keep: the 7 newest, and
// the first of each of the 4 newest weeks (Monday to Sunday) that have one.
std::vector<std::string> Keep(std::vector<std::string> dates);

// The dated backups in `backupsDir`, newest first.
std::vector<std::string> Dates(const std::string& backupsDir);

// True when both files of the backup folder are sound game files.
bool IsGood(const std::string& backupFolder);

// The newest backup folder that IsGood, if any.
std::optional<std::string> NewestGood(const std::string& backupsDir);

// Local date of a moment in clock ticks, as "YYYY-MM-DD".
std::string DateOf(std::int64_t ticks);

}  // namespace save_backups
