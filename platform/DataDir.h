#pragma once
#include <string>

// Where the game keeps its files: $XDG_DATA_HOME/pigtail when that is an
// absolute path, else ~/.local/share/pigtail. Throws SaveFileError when no
// home folder can be found.
std::string DefaultDataDir();

// File names inside the data folder.
inline constexpr const char* kSaveFileName = "save.sqlite3";
inline constexpr const char* kPrefFileName = "preferences.sqlite3";
