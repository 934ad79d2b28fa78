// SPDX-License-Identifier: MIT
#include "app/sdl/FontFiles.h"

// The page carries its own fonts (the Japanese face cut down to the
// characters the game can show); there is no fontconfig in a browser.
FontFiles FindSystemFonts() {
    FontFiles fonts;
    fonts.regular.path = "/fonts/regular.otf";
    fonts.bold.path = "/fonts/bold.otf";
    return fonts;
}
