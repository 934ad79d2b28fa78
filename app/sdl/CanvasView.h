// SPDX-License-Identifier: MIT
#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Widget.h"

// A place in pixels to the pixel edge nearest it. Exact halves, frequent at
// scales such as 27/32, go down, and so do places a hair either side of
// them (a margin wider than the float noise of the layout's sums), so a row
// moved by whole pixels rounds every edge the same way wherever it is.
inline int PixelRound(float v) { return static_cast<int>(std::floor(v + 0.5f - 1.f / 256)); }

// Maps the logical canvas (640 x 1136, y up) onto the window's pixels with
// letterboxing. `scale` is pixels per canvas unit, so HiDPI outputs draw
// texts and frames at their full resolution.
struct CanvasView {
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 1136;

    float scale = 1;
    float originX = 0, originY = 0;  // pixel position of the canvas' top-left corner
    int outputW = 0, outputH = 0;
    float pixelsPerPoint = 1;  // HiDPI: mouse events come in window points

    void Fit(int pixelW, int pixelH) {
        outputW = pixelW;
        outputH = pixelH;
        scale = std::max(0.01f, std::min(pixelW / kWidth, pixelH / kHeight));
        originX = std::floor((pixelW - kWidth * scale) / 2);
        originY = std::floor((pixelH - kHeight * scale) / 2);
    }

    SDL_FRect ToPixels(const Rect& r) const {
        return {originX + r.x * scale, originY + (kHeight - r.y - r.h) * scale, r.w * scale, r.h * scale};
    }
    // Whole pixels: edges are rounded rather than the size, so neighbours meet.
    SDL_Rect ToPixelRect(const Rect& r) const {
        SDL_FRect f = ToPixels(r);
        int x0 = PixelRound(f.x), y0 = PixelRound(f.y);
        int x1 = PixelRound(f.x + f.w), y1 = PixelRound(f.y + f.h);
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    Vec2 ToCanvas(float px, float py) const { return {(px - originX) / scale, kHeight - (py - originY) / scale}; }
    Vec2 PointToCanvas(int x, int y) const { return ToCanvas(x * pixelsPerPoint, y * pixelsPerPoint); }
    SDL_Rect CanvasPixels() const { return ToPixelRect({0, 0, kWidth, kHeight}); }
};
