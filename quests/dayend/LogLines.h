// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

// A battle log cut into its lines for a scroll list of one text per line.
// Colour and bold tags open on one line and closed on a later one (a drop
// message ends its colour after the line break) are closed at the end of
// every line and reopened at the start of the next, so each line is rich
// text of its own. Blank lines are kept; the break after the last line adds
// no line.
std::vector<std::string> SplitLogLines(const std::string& text);

// Rough height of one log line of `fontSize` wrapped at `width` canvas units:
// latin letters half a font size wide, other letters a full one.
float LogLineHeight(const std::string& line, int fontSize, float width);
