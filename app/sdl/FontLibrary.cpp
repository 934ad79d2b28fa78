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
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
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
    auto key = std::make_pair(pixelSize, bold);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    const FontFile& f = bold ? bold_ : regular_;
    TTF_Font* font = f.file.empty() ? nullptr : TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index);
    if (!font && !f.file.empty()) std::fprintf(stderr, "pigtail: cannot open font %s: %s\n", f.file.c_str(), TTF_GetError());
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    open_[key] = font;
    return font;
}
