// SPDX-License-Identifier: MIT
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/sdl/FontLibrary.h"

// One line of plain text as the fonts draw it: cut into pieces by the face
// that has their glyphs (the main face, then the fallbacks: colour emoji,
// Arabic, Hebrew, Thai, Devanagari, Korean, symbols), each shaped by
// HarfBuzz for its script, right-to-left runs placed in their visual order.
class TextShaper {
public:
    struct Piece {
        std::string text;  // in logical order; a right-to-left piece is shaped so
        int face = 0;
        bool rtl = false;
        std::string script;  // ISO 15924, e.g. "Arab"; empty for the main face
    };

    explicit TextShaper(FontLibrary& fonts) : fonts_(fonts) {}

    // The pieces of `line` (no line breaks) from left to right.
    std::vector<Piece> Pieces(const std::string& line);
    int Width(const std::string& line, int pixelSize, bool bold);
    // `line` drawn in `colour` on a transparent ARGB surface one line high
    // (nullptr when empty). Pictures keep their colours unless `silhouette`
    // asks for their shape in `colour` (for shadows and outlines).
    SDL_Surface* Render(const std::string& line, int pixelSize, bool bold, SDL_Color colour, bool silhouette);
    // True when `line` has a glyph drawn as a colour picture.
    bool HasPictures(const std::string& line);
    // Characters drawn so far that no face has (shown as the main face's box).
    std::uint64_t MissingGlyphs() const { return missing_; }

private:
    TTF_Font* Prepare(const Piece& p, int pixelSize, bool bold);
    int PieceWidth(const Piece& p, int pixelSize, bool bold);

    FontLibrary& fonts_;
    std::uint64_t missing_ = 0;
};
