// SPDX-License-Identifier: MIT
#pragma once
#include <SDL.h>

#include <optional>
#include <string>

#include "app/WindowPlace.h"

// The desktop window's own chores, apart from drawing: where it opens, its
// icon, full screen, and the player's screenshots.
namespace sdl_window {

// Where a new window opens: the kept place while it lies on a display,
// else fitted to the usable area of the main display (SDL must be started).
WindowRect ChoosePlace(const std::optional<WindowRect>& kept);

// The guild's pig as the window's icon, from the sprite folder (none if it
// cannot be read).
void SetIcon(SDL_Window* window, const std::string& spriteDir);

// F11 or Alt+Enter: full screen (at the desktop's resolution) and back.
bool IsFullScreenKey(const SDL_Event& e);
void ToggleFullScreen(SDL_Window* window);

// F12: a picture of the game.
bool IsScreenshotKey(const SDL_Event& e);
// A new file name in the pictures folder for the next screenshot, made from
// the local time ("pigtail-2027-01-01-120000.png", "-2"... when taken); the
// folder is created if missing. Empty with `error` when there is none.
std::string NextScreenshotPath(std::string& error);

// The window's place as the player left it, or none while it is full
// screen, maximised or minimised (those are not kept).
std::optional<WindowRect> CurrentPlace(SDL_Window* window);

}  // namespace sdl_window
