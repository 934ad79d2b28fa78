// SPDX-License-Identifier: MIT
#include "app/sdl/SurfaceCompose.h"

#include <algorithm>
#include <vector>

void CompositeOver(SDL_Surface* src, SDL_Surface* dst, int dx, int dy, int alphaMod) {
    SDL_Surface* s =
        src->format->format == SDL_PIXELFORMAT_ARGB8888 ? src : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    SDL_LockSurface(s);
    SDL_LockSurface(dst);
    for (int y = 0; y < s->h; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= dst->h) continue;
        const Uint32* sp = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        Uint32* dp = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < s->w; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= dst->w) continue;
            Uint32 sv = sp[x];
            int sa = static_cast<int>(sv >> 24) * alphaMod / 255;
            if (sa == 0) continue;
            Uint32 dv = dp[tx];
            int da = static_cast<int>(dv >> 24);
            int outA = sa + da * (255 - sa) / 255;
            auto mix = [&](int shift) {
                int sc = (sv >> shift) & 0xFF, dc = (dv >> shift) & 0xFF;
                return static_cast<Uint32>((sc * sa + dc * da * (255 - sa) / 255) / std::max(1, outA)) << shift;
            };
            dp[tx] = (static_cast<Uint32>(outA) << 24) | mix(16) | mix(8) | mix(0);
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(s);
    if (s != src) SDL_FreeSurface(s);
}

SDL_Surface* ShrinkSurface(SDL_Surface* src, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* s =
        src->format->format == SDL_PIXELFORMAT_ARGB8888 ? src : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        SDL_LockSurface(s);
        const double kx = static_cast<double>(s->w) / w, ky = static_cast<double>(s->h) / h;
        for (int y = 0; y < h; ++y) {
            int y0 = static_cast<int>(y * ky), y1 = std::max(y0 + 1, std::min(s->h, static_cast<int>((y + 1) * ky)));
            Uint32* op = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
            for (int x = 0; x < w; ++x) {
                int x0 = static_cast<int>(x * kx), x1 = std::max(x0 + 1, std::min(s->w, static_cast<int>((x + 1) * kx)));
                long a = 0, r = 0, g = 0, b = 0, n = 0;
                for (int sy = y0; sy < y1; ++sy) {
                    const Uint32* sp = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + sy * s->pitch);
                    for (int sx = x0; sx < x1; ++sx, ++n) {
                        Uint32 v = sp[sx];
                        long va = v >> 24;
                        a += va;
                        r += va * ((v >> 16) & 0xFF);
                        g += va * ((v >> 8) & 0xFF);
                        b += va * (v & 0xFF);
                    }
                }
                Uint32 pa = static_cast<Uint32>(a / std::max(1L, n));
                long d = std::max(1L, a);
                op[x] =
                    (pa << 24) | static_cast<Uint32>(r / d) << 16 | static_cast<Uint32>(g / d) << 8 | static_cast<Uint32>(b / d);
            }
        }
        SDL_UnlockSurface(s);
    }
    if (s != src) SDL_FreeSurface(s);
    return out;
}

void FillColourKeepAlpha(SDL_Surface* s, SDL_Color rgb) {
    SDL_LockSurface(s);
    Uint32 colour = static_cast<Uint32>(rgb.r) << 16 | static_cast<Uint32>(rgb.g) << 8 | rgb.b;
    for (int y = 0; y < s->h; ++y) {
        Uint32* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) p[x] = (p[x] & 0xFF000000u) | colour;
    }
    SDL_UnlockSurface(s);
}
