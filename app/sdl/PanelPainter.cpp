// SPDX-License-Identifier: MIT
#include "app/sdl/PanelPainter.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint32_t Pack(const Color& c) {
    auto b = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return (b(c.a) << 24) | (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}

// Signed distance from a pixel centre to a rounded square of side `size`
// (negative inside).
float RoundedDistance(float px, float py, float size, float radius) {
    // For size 27 and radius 12 the centre gives -13.5, and the corner pixel at (0.5, 0.5) gives
    // hypot(11.5, 11.5) - 12 = 4.3, so it lies outside.
    float half = size / 2;
    float qx = std::fabs(px - half) - (half - radius);
    float qy = std::fabs(py - half) - (half - radius);
    float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int size, auto&& pixel) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return nullptr;
    for (int y = 0; y < size; ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped in bytes before the
        // cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surf->pixels) + y * surf->pitch);
        for (int x = 0; x < size; ++x) row[x] = pixel(x + 0.5f, y + 0.5f);
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surf);
    // The texture has its own copy of the pixels, so the surface goes whether or not the texture
    // was made.
    SDL_FreeSurface(surf);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

PanelPainter::~PanelPainter() { Clear(); }

void PanelPainter::Clear() {
    for (auto& [k, t] : frames_) SDL_DestroyTexture(t);
    for (auto& [k, t] : shadows_) SDL_DestroyTexture(t);
    frames_.clear();
    shadows_.clear();
}

SDL_Texture* PanelPainter::Frame(const Style& style, int radius, int border) {
    Key key{Pack(style.fill), Pack(style.border), radius, border};
    auto it = frames_.find(key);
    if (it != frames_.end()) return it->second;
    if (frames_.size() >= 512) {
        // Animated colours could make frames without end; start over instead.
        for (auto& [k, t] : frames_) SDL_DestroyTexture(t);
        frames_.clear();
    }
    // Corners of radius + 1 pixels and a one-pixel middle that stretches.
    int size = radius * 2 + 3;
    Color f = style.fill, b = style.border;
    SDL_Texture* t = MakeTexture(renderer_, size, [&](float x, float y) {
        float d = RoundedDistance(x, y, static_cast<float>(size), static_cast<float>(radius));
        // Fades over one pixel across the edge: a pixel centre right on it is half covered.
        float coverage = std::clamp(0.5f - d, 0.f, 1.f);
        // With a border of 3, distance -1 gives 1 (all border), -3 gives 0.5 and -4 gives 0 (all
        // fill).
        float toBorder = border > 0 ? std::clamp(d + border + 0.5f, 0.f, 1.f) : 0.f;
        float r = f.r + (b.r - f.r) * toBorder, g = f.g + (b.g - f.g) * toBorder, bl = f.b + (b.b - f.b) * toBorder;
        float a = (f.a + (b.a - f.a) * toBorder) * coverage;
        return Pack({r, g, bl, a});
    });
    // A failed texture is stored as null too; NineSlice skips it, and it is not tried again until
    // the cache is emptied.
    frames_[key] = t;
    return t;
}

SDL_Texture* PanelPainter::Shadow(int radius, int blur) {
    auto key = std::make_pair(radius, blur);
    auto it = shadows_.find(key);
    if (it != shadows_.end()) return it->second;
    int corner = radius + blur;
    int size = corner * 2 + 1;
    SDL_Texture* t = MakeTexture(renderer_, size, [&](float x, float y) {
        // The solid shape sits `blur` pixels inside the texture: radius 12 and blur 4 make a
        // 33-pixel texture around a 25-pixel square. Opacity falls from 0.45 at distance -2
        // through 0.11 on the edge to 0 at 2.
        float dd = RoundedDistance(x - blur, y - blur, static_cast<float>(size - 2 * blur), static_cast<float>(radius));
        float a = std::clamp(0.5f - dd / std::max(1, blur), 0.f, 1.f);
        return Pack({0, 0, 0, 0.45f * a * a});
    });
    shadows_[key] = t;
    return t;
}

void PanelPainter::NineSlice(SDL_Texture* texture, int corner, const SDL_Rect& dst, int dstCorner) {
    if (!texture) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Corners shrink to half of a small target: 20 pixels wide with a corner of 13 gives 10 and
    // 10, and the empty middle is skipped below.
    int c = std::min({dstCorner >= 0 ? dstCorner : corner, dst.w / 2, dst.h / 2});
    int sc = std::min({corner, tw / 2, th / 2});
    // Source columns/rows: corner, the middle strip, corner.
    const int sx[3] = {0, sc, tw - sc}, sw[3] = {sc, tw - 2 * sc, sc};
    const int sy[3] = {0, sc, th - sc}, sh[3] = {sc, th - 2 * sc, sc};
    const int dx[3] = {dst.x, dst.x + c, dst.x + dst.w - c}, dw[3] = {c, dst.w - 2 * c, c};
    const int dy[3] = {dst.y, dst.y + c, dst.y + dst.h - c}, dh[3] = {c, dst.h - 2 * c, c};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (dw[col] <= 0 || dh[row] <= 0) continue;
            if (sw[col] <= 0 || sh[row] <= 0) continue;
            SDL_Rect s{sx[col], sy[row], sw[col], sh[row]};
            SDL_Rect d{dx[col], dy[row], dw[col], dh[row]};
            SDL_RenderCopy(renderer_, texture, &s, &d);
        }
}

void PanelPainter::Draw(const SDL_Rect& rect, const Style& style, float scale) {
    if (rect.w <= 0 || rect.h <= 0) return;
    int radius = std::max(2, static_cast<int>(std::lround(style.radius * scale)));
    radius = std::min({radius, rect.w / 2, rect.h / 2});
    // A target one pixel wide halves to radius 0; this lifts it back to 1.
    radius = std::max(radius, 1);
    // A border that scales below one pixel still shows as one.
    int border = style.borderWidth > 0 ? std::max(1, static_cast<int>(std::lround(style.borderWidth * scale))) : 0;
    if (style.shadow) {
        // At scale 1 the blur is 4, so a 100x50 frame at (10, 10) gets a 108x58 shadow at (6, 8).
        // It is drawn first, so the frame covers its middle.
        int blur = std::max(2, static_cast<int>(std::lround(4 * scale)));
        // The shadow's solid edge meets the frame's edge, half a blur lower.
        SDL_Rect s{rect.x - blur, rect.y - blur + blur / 2, rect.w + 2 * blur, rect.h + 2 * blur};
        NineSlice(Shadow(radius, blur), radius + blur, s);
    }
    // The corner must match Frame's texture, which has radius + 1 pixels on each side of its
    // middle pixel.
    NineSlice(Frame(style, radius, border), radius + 1, rect);
}
