// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// SQLite takes a name that begins with "file:" as a URI, with options such
// as mode=memory that would keep the save in memory only. A game file is
// always the plain path the player gave, so such a name is made "./file:...".
inline std::string SqlitePlainPath(const std::string& path) { return path.rfind("file:", 0) == 0 ? "./" + path : path; }
