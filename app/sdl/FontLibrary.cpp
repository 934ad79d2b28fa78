/*
 * Finds the font files once through fontconfig, then opens them with SDL_ttf at the sizes asked
 * for and keeps those faces in a small cache. The library owns the fonts it hands out, and a later
 * Get may close one, so callers should ask again rather than keep the pointer. SDL_ttf must be
 * initialised before the first Get and stay so until the destructor has run.
 */
#include "app/sdl/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>

FontLibrary::FontLibrary() {
    // Japanese first: the CJK face also covers Latin, so one font draws
    // both languages and mixed lines.
    regular_ = Locate("Noto Sans CJK JP:style=Regular");
    // FcFontMatch returns the nearest font, not just an exact one, so a fallback is tried only
    // when no file came back at all.
    if (regular_.file.empty()) regular_ = Locate("sans-serif:lang=ja");
    if (regular_.file.empty()) regular_ = Locate("sans-serif");
    bold_ = Locate("Noto Sans CJK JP:style=Bold");
    if (bold_.file.empty()) bold_ = regular_;
    FcFini();  // the font files are known; fontconfig's caches are not needed again
}

FontLibrary::~FontLibrary() {
    for (Face& f : faces_)
        if (f.font) TTF_CloseFont(f.font);
}

FontLibrary::FontFile FontLibrary::Locate(const char* pattern) {
    FontFile found;
    if (!FcInit()) return found;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return found;
    // Both substitutions have to precede FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match) {
        FcChar8* file = nullptr;
        int index = 0;
        // The string belongs to `match`, so it is copied before the pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            found.file = reinterpret_cast<const char*>(file);
        // One collection file can hold several faces; the index says which to open.
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) found.index = index;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return found;
}

bool FontLibrary::Ready(std::string& error) const {
    if (regular_.file.empty()) {
        error = "no font found through fontconfig (install fonts-noto-cjk)";
        return false;
    }
    return true;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
    // Clamped before the lookup, so requests for 1 and 3 share the face of size 4.
    pixelSize = std::clamp(pixelSize, 4, 400);
    ++uses_;
    for (Face& f : faces_)
        if (f.size == pixelSize && f.bold == bold) {
            f.lastUse = uses_;
            return f.font;
        }
    if (faces_.size() >= kMaxFaces) {
        auto oldest = std::min_element(faces_.begin(), faces_.end(),
                                       [](const Face& a, const Face& b) { return a.lastUse < b.lastUse; });
        if (oldest->font) TTF_CloseFont(oldest->font);
        faces_.erase(oldest);
    }
    const FontFile& file = bold ? bold_ : regular_;
    TTF_Font* font = file.file.empty() ? nullptr : TTF_OpenFontIndex(file.file.c_str(), pixelSize, file.index);
    if (!font && !file.file.empty() && !reported_) {
        std::fprintf(stderr, "pigtail: cannot open font %s: %s\n", file.file.c_str(), TTF_GetError());
        reported_ = true;
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is stored too, as a null font, so that size is not tried again on every call
    // while its entry lasts.
    faces_.push_back({font, pixelSize, bold, uses_});
    return font;
}
