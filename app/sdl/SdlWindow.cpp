// SPDX-License-Identifier: MIT
#include "app/sdl/SdlWindow.h"

#include <SDL_image.h>

#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/DataDir.h"
#include "platform/PrivateFolders.h"

namespace sdl_window {

WindowRect ChoosePlace(const std::optional<WindowRect>& kept) {
    std::vector<WindowRect> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
    }
    return window_place::Choose(kept, displays, 0);
}

void SetIcon(SDL_Window* window, const std::string& spriteDir) {
    SDL_Surface* icon = IMG_Load((spriteDir + "/Guild/figure05.png").c_str());
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

bool IsFullScreenKey(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    const SDL_Keycode key = e.key.keysym.sym;
    return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT));
}

void ToggleFullScreen(SDL_Window* window) {
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool IsScreenshotKey(const SDL_Event& e) { return e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F12; }

std::string NextScreenshotPath(std::string& error) {
    const std::string folder = PicturesDir();
    if (folder.empty()) {
        error = "no home folder for the pictures";
        return "";
    }
    std::error_code ec;
    if (!CreatePrivateFolders(folder, ec)) {
        error = folder + ": " + ec.message();
        return "";
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    const std::string base = folder + "/pigtail-" + stamp;
    std::string path = base + ".png";
    for (int n = 2; std::filesystem::exists(path, ec); ++n) path = base + "-" + std::to_string(n) + ".png";
    return path;
}

std::optional<WindowRect> CurrentPlace(SDL_Window* window) {
    const Uint32 flags = SDL_GetWindowFlags(window);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return std::nullopt;
    WindowRect place;
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.w, &place.h);
    return place;
}

}  // namespace sdl_window
