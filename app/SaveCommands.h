// SPDX-License-Identifier: MIT
#pragma once
#include <iosfwd>
#include <string>

#include "app/CommandLine.h"
#include "platform/Clock.h"
#include "platform/SaveFileError.h"
#include "platform/SqlitePrefStore.h"
#include "platform/SqliteSaveStore.h"

// pigtail --export FILE, --import FILE and --restore BACKUP on the save in
// `dataDir`. Returns the exit status: 0 done, 3 refused (the message says
// why, and nothing was changed).
int RunSaveAction(SaveAction action, const std::string& file, const std::string& dataDir, std::ostream& out,
                  std::ostream& err);

// At each day end (KeepSafe), both stores are checkpointed and backed up
// into `dataDir`/backups/<local date of the game's now (RealTime)>. A backup that fails is
// reported on `err` and the game goes on: the save itself is sound.
void InstallDayBackups(SqliteSaveStore& save, SqlitePrefStore& prefs, const std::string& dataDir, const Clock& clock,
                       std::ostream& err);

// The message for a save refused at start-up; for a damaged or foreign save
// it names the newest good backup and the command that restores it.
std::string StartRefusal(const SaveFileError& e, const std::string& dataDir);
