// SPDX-License-Identifier: MIT
#include "app/sdl/FontLibrary.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kOpenSize = 16;
}  // namespace

FontLibrary::FontLibrary() : FontLibrary(FindSystemFonts()) {}

FontLibrary::FontLibrary(FontFiles files) {
    regular_.file = std::move(files.regular);
    bold_.file = files.bold.path.empty() ? regular_.file : std::move(files.bold);
    for (FontFile& f : files.fallbacks) fallbacks_.push_back({std::move(f)});
}

FontLibrary::~FontLibrary() {
    for (Face* f : {&regular_, &bold_})
        if (f->font) TTF_CloseFont(f->font);
    for (Face& f : fallbacks_)
        if (f.font) TTF_CloseFont(f.font);
}

bool FontLibrary::Ready(std::string& error) const {
    if (regular_.file.path.empty()) {
        error = "no font found through fontconfig (install fonts-noto-cjk)";
        return false;
    }
    return true;
}

TTF_Font* FontLibrary::Open(Face& f) {
    if (f.tried) return f.font;
    f.tried = true;
    if (f.file.path.empty()) return nullptr;
    f.font = TTF_OpenFontIndex(f.file.path.c_str(), kOpenSize, f.file.index);
    if (!f.font) {
        if (!reported_) std::fprintf(stderr, "pigtail: cannot open font %s: %s\n", f.file.path.c_str(), TTF_GetError());
        reported_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(f.font, TTF_HINTING_LIGHT);
    f.size = kOpenSize;
    // A face whose height does not follow its size holds pictures of one size.
    int before = TTF_FontHeight(f.font);
    TTF_SetFontSize(f.font, kOpenSize * 4);
    f.pictures = TTF_FontHeight(f.font) == before;
    TTF_SetFontSize(f.font, kOpenSize);
    return f.font;
}

FontLibrary::Face* FontLibrary::FaceAt(int face, bool bold) {
    if (face == 0) return bold ? &bold_ : &regular_;
    if (face < 0 || face > static_cast<int>(fallbacks_.size())) return nullptr;
    return &fallbacks_[static_cast<std::size_t>(face - 1)];
}

TTF_Font* FontLibrary::Sized(int face, int pixelSize, bool bold) {
    Face* f = FaceAt(face, bold);
    if (!f || !Open(*f)) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 400);
    // Changing a face's size or style empties its glyph cache: only when it differs.
    if (!f->pictures && f->size != pixelSize) {
        TTF_SetFontSize(f->font, pixelSize);
        f->size = pixelSize;
    }
    // The fallbacks have one weight here; bold is drawn emboldened.
    int style = face != 0 && bold && !f->pictures ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (f->style != style) {
        TTF_SetFontStyle(f->font, style);
        f->style = style;
    }
    return f->font;
}

bool FontLibrary::Provides(int face, char32_t codePoint) {
    Face* f = FaceAt(face, false);
    return f && Open(*f) && TTF_GlyphIsProvided32(f->font, codePoint);
}

int FontLibrary::FaceFor(char32_t codePoint, bool emoji) {
    auto has = [&](int face) { return Provides(face, codePoint); };
    if (emoji)
        for (int i = 1; i < FaceCount(); ++i)
            if (IsPictures(i) && has(i)) return i;
    for (int i = 0; i < FaceCount(); ++i)
        if (has(i)) return i;
    return -1;
}

bool FontLibrary::IsPictures(int face) {
    Face* f = FaceAt(face, false);
    return f && Open(*f) && f->pictures;
}

float FontLibrary::ScaleAt(int face, int pixelSize) {
    if (!IsPictures(face)) return 1.f;
    // A picture stands about as tall as the main face's capitals and descenders.
    Face* f = FaceAt(face, false);
    int h = TTF_FontHeight(f->font);
    return h > 0 ? std::clamp(pixelSize, 4, 400) * 1.15f / static_cast<float>(h) : 1.f;
}

int FontLibrary::OpenFaces() const {
    int n = (regular_.font ? 1 : 0) + (bold_.font && bold_.font != regular_.font ? 1 : 0);
    for (const Face& f : fallbacks_) n += f.font ? 1 : 0;
    return n;
}
