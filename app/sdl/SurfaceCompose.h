// SPDX-License-Identifier: MIT
#pragma once
#include <SDL.h>

// Straight-alpha "over" of `src` onto an ARGB canvas at (dx, dy), its alpha
// scaled by alphaMod/255. SDL's own blit darkens anti-aliased edges on a
// transparent canvas, which shows as grey fringes on white text.
void CompositeOver(SDL_Surface* src, SDL_Surface* dst, int dx, int dy, int alphaMod);

// `src` shrunk to w x h by averaging the pixels each target pixel covers
// (colour weighted by alpha), as an ARGB surface; nullptr on failure.
SDL_Surface* ShrinkSurface(SDL_Surface* src, int w, int h);

// Every pixel of an ARGB surface set to `rgb`, its alpha kept: a silhouette.
void FillColourKeepAlpha(SDL_Surface* s, SDL_Color rgb);
