// SPDX-License-Identifier: MIT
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

// An import or restore replaces both stores, one after the other. The rows
// it puts in are first written whole into this file beside them, which is
// removed once both stores hold them, so a kill between the two leaves the
// file behind and the next opening finishes the replacement.
inline constexpr const char* kPendingReplaceName = "replace-pending.pigtail";

// Opens (or creates) kSaveFileName and kPrefFileName in `dir`, creating the
// folder when missing, finishes a replacement a kill interrupted, and links
// the two into one save group (finishing a group a kill cut in two).
// Throws SaveFileError; print what() and stop.
SqliteStores OpenSqliteStores(const std::string& dir);
