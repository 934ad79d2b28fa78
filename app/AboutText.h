// SPDX-License-Identifier: MIT
#pragma once
#include <cstdio>
#include <string>

// What `--version` prints: the game's version, its save format's version on
// a line of its own, the copyright and the licences (GNU style).
std::string VersionText();
// The last lines of `--help`: where to report bugs.
std::string BugReportText();

// Writes all of `text` to `out` and flushes it; false when any of it could
// not be written (a full disk, a closed pipe), so the caller can fail.
bool WriteAll(std::FILE* out, const std::string& text);
