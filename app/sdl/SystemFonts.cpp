// SPDX-License-Identifier: MIT
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

#include "app/sdl/FontFiles.h"

namespace {

// The face fontconfig offers for `pattern`; empty when it offers another
// family than the one named (fontconfig always offers something).
FontFile Locate(const char* pattern, const char* family = nullptr) {
    FontFile found;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return found;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        int index = 0;
        bool familyOk = !family || (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch && matchedFamily &&
                                    std::strcmp(reinterpret_cast<const char*>(matchedFamily), family) == 0);
        if (familyOk && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            found.path = reinterpret_cast<const char*>(file);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) found.index = index;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return found;
}

}  // namespace

FontFiles FindSystemFonts() {
    FontFiles fonts;
    if (!FcInit()) return fonts;
    // Japanese first: the CJK face also covers Latin and Hangul, so one font
    // draws both languages and mixed lines.
    fonts.regular = Locate("Noto Sans CJK JP:style=Regular");
    if (fonts.regular.path.empty()) fonts.regular = Locate("sans-serif:lang=ja");
    if (fonts.regular.path.empty()) fonts.regular = Locate("sans-serif");
    fonts.bold = Locate("Noto Sans CJK JP:style=Bold");
    if (fonts.bold.path.empty()) fonts.bold = fonts.regular;

    // What players may type into a name that the main face lacks.
    static const char* const kFallbacks[] = {
        "Noto Color Emoji", "Noto Sans Arabic",  "Noto Sans Hebrew",   "Noto Sans Thai", "Noto Sans Devanagari",
        "Noto Sans CJK KR", "Noto Sans Symbols", "Noto Sans Symbols2", "DejaVu Sans",
    };
    for (const char* family : kFallbacks) {
        FontFile f = Locate((std::string(family) + ":style=Regular").c_str(), family);
        if (f.path.empty()) f = Locate(family, family);
        if (f.path.empty() || f == fonts.regular) continue;
        if (std::find(fonts.fallbacks.begin(), fonts.fallbacks.end(), f) == fonts.fallbacks.end()) fonts.fallbacks.push_back(f);
    }
    FcFini();  // the font files are known; fontconfig's caches are not needed again
    return fonts;
}
