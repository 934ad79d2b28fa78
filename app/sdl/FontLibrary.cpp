#include "app/sdl/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>

FontLibrary::FontLibrary() {
    // Japanese first: the CJK face also covers Latin, so one font draws
    // both languages and mixed lines.
    regular_ = Locate("Noto Sans CJK JP:style=Regular");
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
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            found.file = reinterpret_cast<const char*>(file);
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
    pixelSize = std::clamp(pixelSize, 4, 400);
    Face& face = faces_[bold ? 1 : 0];
    if (!face.tried) {
        face.tried = true;
        const FontFile& f = bold ? bold_ : regular_;
        if (!f.file.empty()) face.font = TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index);
        if (!face.font && !f.file.empty())
            std::fprintf(stderr, "pigtail: cannot open font %s: %s\n", f.file.c_str(), TTF_GetError());
        if (face.font) TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        face.size = pixelSize;
    }
    if (!face.font) return nullptr;
    if (face.size != pixelSize && TTF_SetFontSize(face.font, pixelSize) == 0) face.size = pixelSize;
    return face.font;
}
