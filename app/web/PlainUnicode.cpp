// SPDX-License-Identifier: MIT
#include "unicode/plain_unicode.h"

namespace icu {

UnicodeString UnicodeString::fromUTF8(const std::string& bytes) {
    UnicodeString s;
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        char32_t c = n == 1 ? (lead < 0x80 ? lead : 0xFFFD) : lead & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k)
            c = i + k < bytes.size() ? (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F) : 0xFFFD;
        i += n;
        if (c >= 0x10000 && c <= 0x10FFFF) {
            s.units_ += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            s.units_ += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            s.units_ += static_cast<char16_t>(c > 0x10FFFF ? 0xFFFD : c);
        }
    }
    return s;
}

UChar32 UnicodeString::char32At(int32_t i) const {
    if (i < 0 || i >= length()) return 0xFFFF;
    const char16_t u = units_[static_cast<std::size_t>(i)];
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < length()) {
        const char16_t low = units_[static_cast<std::size_t>(i + 1)];
        if (low >= 0xDC00 && low < 0xE000) return 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
    }
    return u;
}

int32_t UnicodeString::moveIndex32(int32_t i, int32_t delta) const {
    for (; delta > 0 && i < length(); --delta) i += char32At(i) >= 0x10000 ? 2 : 1;
    return i;
}

std::string& UnicodeString::toUTF8String(std::string& out) const {
    for (int32_t i = 0; i < length(); i = moveIndex32(i, 1)) {
        const char32_t c = static_cast<char32_t>(char32At(i));
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

namespace {
bool EastAsian(UChar32 c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}
bool Space(UChar32 c) { return c == ' ' || c == 0x3000 || c == '\t'; }
}  // namespace

int32_t BreakIterator::next() {
    const int32_t end = text_.length();
    if (at_ >= end) return DONE;
    for (int32_t prev = at_, i = text_.moveIndex32(at_, 1); i < end; prev = i, i = text_.moveIndex32(i, 1)) {
        const UChar32 before = text_.char32At(prev), here = text_.char32At(i);
        if ((Space(before) && !Space(here)) || (!Space(here) && (EastAsian(before) || EastAsian(here)))) {
            at_ = i;
            return i;
        }
    }
    at_ = end;
    return end;
}

}  // namespace icu
