// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>

#include "app/Game.h"
#include "app/web/PageDevice.h"

// The save carried in and out of the page by hand, in the desktop's export
// format and under --import's checks.
namespace page_saves {

// The playing game's save offered to the browser as a download
// "pigtails-guild-DATE.pigtail". A failure is told on the system screen.
void OfferDownload(Game& game, PageDevice& device);

enum class Loaded { Refused, Replaced, Failed };
// The file the player chose (`name`), written by the page at `path`: checked
// completely first; refused, it is explained through `device` and nothing
// changes. Taken, `stopGame` runs (a game must not be playing while its save
// is replaced) and the save in `dataDir` becomes the file's, whole. Failed:
// the save could not be written after the game stopped; `failure` says why
// in the player's language (`japanese`).
Loaded LoadChosen(const std::string& path, const std::string& name, const std::string& dataDir, PageDevice& device,
                  const std::function<void()>& stopGame, bool japanese, std::string& failure);

}  // namespace page_saves
