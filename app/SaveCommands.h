// SPDX-License-Identifier: MIT
#pragma once
#include <iosfwd>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "platform/Clock.h"
#include "platform/SaveArchive.h"
#include "platform/SaveFileError.h"
#include "platform/SqlitePrefStore.h"
#include "platform/SqliteSaveStore.h"

// pigtail --export FILE, --import FILE and --restore BACKUP on the save in
// `dataDir`. Returns the exit status: 0 done, 3 refused (the message says
// why, and nothing was changed).
int RunSaveAction(SaveAction action, const std::string& file, const std::string& dataDir, std::ostream& out, std::ostream& err);

// The save of a game that is playing, written to `file` as --export writes
// it (the preference store is saved first). Throws SaveFileError.
void ExportPlaying(SqliteSaveStore& save, SqlitePrefStore& prefs, const std::string& file);

// --import in two steps, for a game that has to stop between them. First the
// file is read and checked completely, as --import checks it, and nothing
// changes: nullopt with `error` (an English line, then a Japanese one) when
// it is refused.
std::optional<SaveContents> ReadImport(const std::string& file, std::string& error);
// Then the save in `dataDir` becomes `contents`, whole, the save it replaces
// kept in the backups; `out` says so. Throws SaveFileError.
void ReplaceSave(const SaveContents& contents, const std::string& dataDir, const std::string& source, std::ostream& out);

// At each day end (KeepSafe), both stores are checkpointed and backed up
// into `dataDir`/backups/<local date of the game's now (RealTime)>. A backup that fails is
// reported on `err` and the game goes on: the save itself is sound.
void InstallDayBackups(SqliteSaveStore& save, SqlitePrefStore& prefs, const std::string& dataDir, const Clock& clock,
                       std::ostream& err);

// The message for a save refused at start-up; for a damaged or foreign save
// it names the newest good backup and the command that restores it.
std::string StartRefusal(const SaveFileError& e, const std::string& dataDir);
