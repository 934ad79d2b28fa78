#pragma once
#include <memory>
#include <string>

#include "platform/SqlitePrefStore.h"
#include "platform/SqliteSaveStore.h"

// The game's two stores on disk.
struct SqliteStores {
    std::unique_ptr<SqliteSaveStore> save;
    std::unique_ptr<SqlitePrefStore> prefs;
};

// Opens (or creates) kSaveFileName and kPrefFileName in `dir`, creating the
// folder when missing. Throws SaveFileError; print what() and stop.
SqliteStores OpenSqliteStores(const std::string& dir);
