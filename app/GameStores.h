#pragma once
#include <string>

#include "app/Game.h"

// Opens (or creates) the save and preference stores in `dataDir`. Throws
// SaveFileError, leaving the files untouched, when they cannot be used.
void OpenGameStores(const std::string& dataDir, Game::Services& services);
