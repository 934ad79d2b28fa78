// SPDX-License-Identifier: MIT
#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "platform/Widget.h"

// The one frame style of the game's windows, cards and buttons: a rounded
// rectangle with a border and a soft shadow below it. Each colour pair and
// pixel size is drawn once into a small texture and stretched as nine slices.
class PanelPainter {
public:
    struct Style {
        Color fill;
        Color border;
        float radius = 12;  // canvas units
        float borderWidth = 3;
        bool shadow = true;  // 4 units, soft, below the frame
    };

    explicit PanelPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PanelPainter();
    PanelPainter(const PanelPainter&) = delete;
    PanelPainter& operator=(const PanelPainter&) = delete;

    // `rect` in pixels; `scale` = pixels per canvas unit.
    void Draw(const SDL_Rect& rect, const Style& style, float scale);
    void Clear();
    // Draws `texture` over `dst` keeping its `corner`-pixel corners unscaled
    // (`dstCorner` pixels on screen; -1 = the same as in the texture).
    void NineSlice(SDL_Texture* texture, int corner, const SDL_Rect& dst, int dstCorner = -1);

private:
    using Key = std::tuple<std::uint32_t, std::uint32_t, int, int>;
    SDL_Texture* Frame(const Style& style, int radius, int border);
    SDL_Texture* Shadow(int radius, int blur);

    SDL_Renderer* renderer_;
    std::map<Key, SDL_Texture*> frames_;
    std::map<std::pair<int, int>, SDL_Texture*> shadows_;
};
