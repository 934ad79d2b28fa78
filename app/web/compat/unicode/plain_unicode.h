// SPDX-License-Identifier: MIT
#pragma once
// The few Unicode services the text drawing asks ICU for, answered from small
// built-in tables: the browser version carries no ICU (its data alone would
// outweigh the page). Lines break at spaces and between any two East Asian
// characters (no phrase dictionary); right-to-left text keeps logical order.
#include <cstdint>
#include <memory>
#include <string>

using UChar = char16_t;
using UChar32 = std::int32_t;
enum UErrorCode { U_ZERO_ERROR = 0, U_ILLEGAL_ARGUMENT_ERROR = 1 };
inline bool U_SUCCESS(UErrorCode e) { return e <= U_ZERO_ERROR; }
inline bool U_FAILURE(UErrorCode e) { return e > U_ZERO_ERROR; }

enum UCharCategory { U_GENERAL_OTHER_TYPES = 0, U_NON_SPACING_MARK = 6, U_ENCLOSING_MARK = 7, U_COMBINING_SPACING_MARK = 8 };
enum UCharDirection { U_LEFT_TO_RIGHT = 0, U_RIGHT_TO_LEFT = 1, U_RIGHT_TO_LEFT_ARABIC = 13 };
enum UProperty { UCHAR_EMOJI = 57, UCHAR_EMOJI_PRESENTATION = 58 };
enum UScriptCode { USCRIPT_COMMON = 0, USCRIPT_INHERITED = 1, USCRIPT_ARABIC = 2, USCRIPT_HEBREW = 19,
                   USCRIPT_DEVANAGARI = 10, USCRIPT_HANGUL = 18, USCRIPT_THAI = 38, USCRIPT_UNKNOWN = 103 };

inline bool plain_in(UChar32 c, UChar32 lo, UChar32 hi) { return c >= lo && c <= hi; }

inline int8_t u_charType(UChar32 c) {
    if (plain_in(c, 0x0300, 0x036F) || plain_in(c, 0x1AB0, 0x1AFF) || plain_in(c, 0x20D0, 0x20FF) ||
        plain_in(c, 0x3099, 0x309A) || plain_in(c, 0xFE20, 0xFE2F) || plain_in(c, 0x0591, 0x05BD) ||
        plain_in(c, 0x064B, 0x065F) || plain_in(c, 0x0E31, 0x0E31) || plain_in(c, 0x0E34, 0x0E3A) ||
        plain_in(c, 0x0E47, 0x0E4E) || plain_in(c, 0x0900, 0x0902) || plain_in(c, 0x093C, 0x093C) ||
        plain_in(c, 0x0941, 0x0948) || plain_in(c, 0x094D, 0x094D))
        return U_NON_SPACING_MARK;
    if (plain_in(c, 0x0903, 0x0903) || plain_in(c, 0x093E, 0x0940) || plain_in(c, 0x0949, 0x094C))
        return U_COMBINING_SPACING_MARK;
    return U_GENERAL_OTHER_TYPES;
}

inline UCharDirection u_charDirection(UChar32 c) {
    if (plain_in(c, 0x0590, 0x05FF) || plain_in(c, 0xFB1D, 0xFB4F)) return U_RIGHT_TO_LEFT;
    if (plain_in(c, 0x0600, 0x08FF) || plain_in(c, 0xFB50, 0xFDFF) || plain_in(c, 0xFE70, 0xFEFF))
        return U_RIGHT_TO_LEFT_ARABIC;
    return U_LEFT_TO_RIGHT;
}

inline bool u_hasBinaryProperty(UChar32 c, UProperty which) {
    const bool presentation = plain_in(c, 0x1F300, 0x1F5FF) || plain_in(c, 0x1F600, 0x1F64F) ||
                              plain_in(c, 0x1F680, 0x1F6FF) || plain_in(c, 0x1F900, 0x1FAFF) ||
                              plain_in(c, 0x2600, 0x26FF) || plain_in(c, 0x2700, 0x27BF);
    if (which == UCHAR_EMOJI_PRESENTATION) return presentation && c >= 0x1F000;
    return presentation || c == 0x00A9 || c == 0x00AE || plain_in(c, 0x2190, 0x21FF);
}

inline UScriptCode uscript_getScript(UChar32 c, UErrorCode*) {
    if (plain_in(c, 0x0590, 0x05FF) || plain_in(c, 0xFB1D, 0xFB4F)) return USCRIPT_HEBREW;
    if (plain_in(c, 0x0600, 0x08FF) || plain_in(c, 0xFB50, 0xFDFF) || plain_in(c, 0xFE70, 0xFEFF)) return USCRIPT_ARABIC;
    if (plain_in(c, 0x0E00, 0x0E7F)) return USCRIPT_THAI;
    if (plain_in(c, 0x0900, 0x097F)) return USCRIPT_DEVANAGARI;
    if (plain_in(c, 0x1100, 0x11FF) || plain_in(c, 0x3130, 0x318F) || plain_in(c, 0xAC00, 0xD7AF)) return USCRIPT_HANGUL;
    if (u_charType(c) != U_GENERAL_OTHER_TYPES) return USCRIPT_INHERITED;
    return USCRIPT_COMMON;
}

inline const char* uscript_getShortName(UScriptCode s) {
    switch (s) {
        case USCRIPT_ARABIC: return "Arab";
        case USCRIPT_HEBREW: return "Hebr";
        case USCRIPT_THAI: return "Thai";
        case USCRIPT_DEVANAGARI: return "Deva";
        case USCRIPT_HANGUL: return "Hang";
        default: return "Zyyy";
    }
}

namespace icu {

class UnicodeString {
public:
    UnicodeString() = default;
    UnicodeString(const UnicodeString& s, int32_t start, int32_t length) : units_(s.units_.substr(start, length)) {}
    static UnicodeString fromUTF8(const std::string& bytes);
    int32_t length() const { return static_cast<int32_t>(units_.size()); }
    const UChar* getBuffer() const { return units_.data(); }
    UChar32 char32At(int32_t i) const;
    int32_t moveIndex32(int32_t i, int32_t delta) const;
    std::string& toUTF8String(std::string& out) const;

private:
    std::u16string units_;
};

class Locale {
public:
    explicit Locale(const char*) {}
};

class BreakIterator {
public:
    static constexpr int32_t DONE = -1;
    static BreakIterator* createLineInstance(const Locale&, UErrorCode&) { return new BreakIterator; }
    void setText(const UnicodeString& text) {
        text_ = text;
        at_ = 0;
    }
    int32_t next();

private:
    UnicodeString text_;
    int32_t at_ = 0;
};

}  // namespace icu

struct UBiDi;
enum UBiDiDirection { UBIDI_LTR = 0, UBIDI_RTL = 1 };
enum { UBIDI_DEFAULT_LTR = 0xfe };
// One run in logical order: the browser version does not reorder.
inline UBiDi* ubidi_open() { return nullptr; }
inline void ubidi_close(UBiDi*) {}
inline void ubidi_setPara(UBiDi*, const UChar*, int32_t, int, void*, UErrorCode* status) { *status = U_ILLEGAL_ARGUMENT_ERROR; }
inline int32_t ubidi_countRuns(UBiDi*, UErrorCode*) { return 0; }
inline UBiDiDirection ubidi_getVisualRun(UBiDi*, int32_t, int32_t*, int32_t*) { return UBIDI_LTR; }
