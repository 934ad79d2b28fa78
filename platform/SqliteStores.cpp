// SPDX-License-Identifier: MIT
#include "platform/SqliteStores.h"

#include <filesystem>

#include "platform/DataDir.h"
#include "platform/SaveArchive.h"

namespace {

// The replacement a kill interrupted, if any, done again from its start.
void FinishPendingReplace(const std::string& folder, SqliteStores& stores) {
    const std::string pending = folder + kPendingReplaceName;
    std::error_code ec;
    if (!std::filesystem::exists(pending, ec)) return;
    std::string error;
    // The game wrote and checked it; a file that no longer reads back whole
    // was damaged on the disk and is left for the player to look at.
    const std::optional<SaveContents> contents = save_archive::Read(pending, "", error);
    if (!contents) throw SaveFileError(pending, SaveFileProblem::Damaged, error);
    ReplaceStoredRows(stores.prefs->Database(), "pref_values", contents->prefs);
    ReplaceStoredRows(stores.save->Database(), "save_values", contents->save);
    // The preference store keeps its values in memory: read them again.
    stores.prefs.reset();
    stores.prefs = std::make_unique<SqlitePrefStore>(folder + kPrefFileName);
    std::filesystem::remove(pending, ec);
}

}  // namespace

SqliteStores OpenSqliteStores(const std::string& dir) {
    const std::string folder = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    SqliteStores stores;
    stores.save = std::make_unique<SqliteSaveStore>(folder + kSaveFileName);
    stores.prefs = std::make_unique<SqlitePrefStore>(folder + kPrefFileName);
    FinishPendingReplace(folder, stores);
    stores.save->LinkPrefs(*stores.prefs);
    return stores;
}
