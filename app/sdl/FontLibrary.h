// SPDX-License-Identifier: MIT
#pragma once
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "app/sdl/FontFiles.h"

// The game's fonts: one open face per font file and weight, set to the pixel
// size of each text as it is measured or drawn. Face 0 is the main face (a
// Japanese-capable sans, regular or bold); faces 1.. are the fallbacks that
// draw what it lacks, opened the first time a text needs them.
class FontLibrary {
public:
    FontLibrary();  // the system's fonts, through fontconfig
    explicit FontLibrary(FontFiles files);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False (with `error`) when no usable font file was found.
    bool Ready(std::string& error) const;
    // The main face at this pixel size, or nullptr when it cannot be opened.
    TTF_Font* Get(int pixelSize, bool bold) { return Sized(0, pixelSize, bold); }
    // Face `face` at this pixel size (bold drawn by the font's own bold
    // weight where it has one), or nullptr when it cannot be opened.
    TTF_Font* Sized(int face, int pixelSize, bool bold);
    // The first face that has a glyph for `codePoint`, the colour emoji face
    // first when `emoji` asks for a picture; -1 when no face has one.
    int FaceFor(char32_t codePoint, bool emoji);
    bool Provides(int face, char32_t codePoint);
    // A face of fixed-size pictures (colour emoji): drawn at its own size
    // and scaled by ScaleAt to sit in a line of `pixelSize`.
    bool IsPictures(int face);
    float ScaleAt(int face, int pixelSize);
    int FaceCount() const { return 1 + static_cast<int>(fallbacks_.size()); }
    int OpenFaces() const;
    const std::string& RegularFile() const { return regular_.file.path; }

private:
    struct Face {
        FontFile file;
        TTF_Font* font = nullptr;
        bool tried = false;
        bool pictures = false;
        int size = 0;
        int style = TTF_STYLE_NORMAL;
    };
    Face* FaceAt(int face, bool bold);
    TTF_Font* Open(Face& f);

    Face regular_, bold_;
    std::vector<Face> fallbacks_;
    bool reported_ = false;
};
