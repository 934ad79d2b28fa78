// SPDX-License-Identifier: MIT
#include "app/sdl/TextShaper.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/sdl/SurfaceCompose.h"

namespace {

// Characters that belong to the one before them: joiners, variation
// selectors, skin tones, tags, keycaps and combining marks.
bool Attaches(UChar32 c) {
    if (c == 0x200D || c == 0x20E3 || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
        (c >= 0xE0020 && c <= 0xE007F))
        return true;
    int8_t type = static_cast<int8_t>(u_charType(c));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
}

bool IsRtl(UChar32 c) {
    UCharDirection d = u_charDirection(c);
    return d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC;
}

std::string ScriptOf(UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    UScriptCode s = uscript_getScript(c, &status);
    if (U_FAILURE(status) || s == USCRIPT_COMMON || s == USCRIPT_INHERITED || s == USCRIPT_UNKNOWN) return {};
    const char* name = uscript_getShortName(s);
    return name ? name : "";
}

struct Run {
    int32_t start, length;
    bool rtl;
};

// The directional runs of `u` in visual order (one run when nothing is right to left).
std::vector<Run> VisualRuns(const icu::UnicodeString& u) {
    bool anyRtl = false;
    for (int32_t i = 0; i < u.length() && !anyRtl; i = u.moveIndex32(i, 1)) anyRtl = IsRtl(u.char32At(i));
    if (!anyRtl) return {{0, u.length(), false}};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_open(), ubidi_close);
    ubidi_setPara(bidi.get(), u.getBuffer(), u.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
    int32_t count = U_SUCCESS(status) ? ubidi_countRuns(bidi.get(), &status) : 0;
    if (U_FAILURE(status) || count <= 0) return {{0, u.length(), false}};
    std::vector<Run> runs;
    for (int32_t i = 0; i < count; ++i) {
        int32_t start = 0, length = 0;
        UBiDiDirection d = ubidi_getVisualRun(bidi.get(), i, &start, &length);
        runs.push_back({start, length, d == UBIDI_RTL});
    }
    return runs;
}

}  // namespace

std::vector<TextShaper::Piece> TextShaper::Pieces(const std::string& line) {
    std::vector<Piece> out;
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(line);
    for (const Run& run : VisualRuns(u)) {
        std::vector<Piece> pieces;
        int32_t end = run.start + run.length;
        for (int32_t i = run.start; i < end;) {
            UChar32 c = u.char32At(i);
            int32_t next = u.moveIndex32(i, 1);
            std::string bytes;
            icu::UnicodeString(u, i, next - i).toUTF8String(bytes);
            Piece* open = pieces.empty() ? nullptr : &pieces.back();
            bool picture = u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION) ||
                           (next < end && u.char32At(next) == 0xFE0F && u_hasBinaryProperty(c, UCHAR_EMOJI));
            std::string script = ScriptOf(c);
            if (open && (Attaches(c) ||
                         (script.empty() && !picture && !fonts_.IsPictures(open->face) && fonts_.Provides(open->face, c)))) {
                open->text += bytes;
            } else {
                int face = fonts_.FaceFor(c, picture);
                if (face < 0) {
                    ++missing_;
                    face = 0;
                }
                if (face != 0 && script.empty() && open && open->face == face) script = open->script;
                if (open && open->face == face && (face == 0 || open->script == script || open->script.empty())) {
                    open->text += bytes;
                    if (open->script.empty() && face != 0) open->script = script;
                } else {
                    pieces.push_back({bytes, face, run.rtl, face == 0 ? std::string() : script});
                }
            }
            i = next;
        }
        if (run.rtl) std::reverse(pieces.begin(), pieces.end());
        for (Piece& p : pieces) out.push_back(std::move(p));
    }
    return out;
}

TTF_Font* TextShaper::Prepare(const Piece& p, int pixelSize, bool bold) {
    TTF_Font* f = fonts_.Sized(p.face, pixelSize, bold);
    if (f && p.face != 0) {
        // Each fallback is shared by all its texts: direction and script are set per piece.
        TTF_SetFontDirection(f, p.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(f, p.script.size() == 4 ? p.script.c_str() : "Zyyy");
    }
    return f;
}

int TextShaper::PieceWidth(const Piece& p, int pixelSize, bool bold) {
    TTF_Font* f = Prepare(p, pixelSize, bold);
    int w = 0, h = 0;
    if (!f || p.text.empty() || TTF_SizeUTF8(f, p.text.c_str(), &w, &h) != 0) return 0;
    return static_cast<int>(std::lround(w * fonts_.ScaleAt(p.face, pixelSize)));
}

int TextShaper::Width(const std::string& line, int pixelSize, bool bold) {
    int w = 0;
    for (const Piece& p : Pieces(line)) w += PieceWidth(p, pixelSize, bold);
    return w;
}

bool TextShaper::HasPictures(const std::string& line) {
    for (const Piece& p : Pieces(line))
        if (fonts_.IsPictures(p.face)) return true;
    return false;
}

SDL_Surface* TextShaper::Render(const std::string& line, int pixelSize, bool bold, SDL_Color colour, bool silhouette) {
    std::vector<Piece> pieces = Pieces(line);
    TTF_Font* main = fonts_.Sized(0, pixelSize, bold);
    if (pieces.empty() || !main) return nullptr;
    // Text in the main face alone (nearly every text) is drawn as it always was.
    if (pieces.size() == 1 && pieces[0].face == 0) return TTF_RenderUTF8_Blended(main, line.c_str(), colour);

    const int ascent = TTF_FontAscent(main), height = TTF_FontHeight(main);
    std::vector<int> widths;
    int total = 0;
    for (const Piece& p : pieces) total += widths.emplace_back(PieceWidth(p, pixelSize, bold));
    int overhang = std::max(1, pixelSize / 10);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, total + overhang), height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return nullptr;
    SDL_FillRect(canvas, nullptr, 0);
    int x = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        TTF_Font* f = Prepare(p, pixelSize, bold);
        SDL_Surface* glyphs = f ? TTF_RenderUTF8_Blended(f, p.text.c_str(), colour) : nullptr;
        if (glyphs && fonts_.IsPictures(p.face)) {
            float k = fonts_.ScaleAt(p.face, pixelSize);
            SDL_Surface* small = ShrinkSurface(glyphs, std::max(1, static_cast<int>(std::lround(glyphs->w * k))),
                                               std::max(1, static_cast<int>(std::lround(glyphs->h * k))));
            SDL_FreeSurface(glyphs);
            glyphs = small;
            if (glyphs && silhouette) FillColourKeepAlpha(glyphs, colour);
            if (glyphs) CompositeOver(glyphs, canvas, x, (height - glyphs->h) / 2, 255);
        } else if (glyphs) {
            CompositeOver(glyphs, canvas, x, ascent - TTF_FontAscent(f), 255);
        }
        if (glyphs) SDL_FreeSurface(glyphs);
        x += widths[i];
    }
    return canvas;
}
