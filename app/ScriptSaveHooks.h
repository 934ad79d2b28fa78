// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "app/Game.h"
#include "app/ScriptDriver.h"

// The driver's `export NAME` and `import NAME` for a game on the save in
// `dataDir`. NAME is a plain file name inside `dataDir` (no folders, so a
// script cannot write elsewhere). `export` saves the preferences and writes
// the export file; `import` takes it into the new folder `dataDir`/NAME.save
// and sets `restartDir` to it, where the caller starts the game again.
ScriptDriver::Hooks SaveHooks(Game& game, const std::string& dataDir, std::string& restartDir);
