// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// Where the game keeps its files: $XDG_DATA_HOME/pigtail when that is an
// absolute path, else ~/.local/share/pigtail. Throws SaveFileError when no
// home folder can be found.
std::string DefaultDataDir();

// Where pictures the player takes go: XDG_PICTURES_DIR from the user's
// user-dirs.dirs ($XDG_CONFIG_HOME or ~/.config), else ~/Pictures. Empty
// when there is no home folder.
std::string PicturesDir();

// File names inside the data folder.
inline constexpr const char* kSaveFileName = "save.sqlite3";
inline constexpr const char* kPrefFileName = "preferences.sqlite3";
