// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

// Where the game's fonts are: the main face in two weights, then the faces
// that draw what it lacks (emoji, other scripts, symbols), most wanted first.
// The desktop finds them through fontconfig; a build without it names files.
struct FontFile {
    std::string path;
    int index = 0;  // the face within a collection file
    bool operator==(const FontFile& o) const { return path == o.path && index == o.index; }
};

struct FontFiles {
    FontFile regular, bold;
    std::vector<FontFile> fallbacks;
};

// The installed fonts the game asks fontconfig for.
FontFiles FindSystemFonts();
