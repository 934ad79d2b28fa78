// SPDX-License-Identifier: MIT
#include "app/sdl/MessageBox.h"

#include <SDL.h>

#include <cstdio>

void ShowErrorBox(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "pigtail: no message box: %s\n", SDL_GetError());
}
