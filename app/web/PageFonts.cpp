// SPDX-License-Identifier: MIT
#include "app/sdl/FontFiles.h"

// The page carries its own fonts (there is no fontconfig in a browser): the
// Japanese face cut down to the characters the game can show, and the faces
// a typed name may need beyond it, in the desktop's order. No emoji face: the
// desktop's colour one alone would outweigh the whole page.
FontFiles FindSystemFonts() {
    FontFiles fonts;
    fonts.regular.path = "/fonts/regular.otf";
    fonts.bold.path = "/fonts/bold.otf";
    for (const char* name : {"arabic", "hebrew", "thai", "devanagari"})
        fonts.fallbacks.push_back({std::string("/fonts/") + name + ".ttf"});
    return fonts;
}
