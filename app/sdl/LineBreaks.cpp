// SPDX-License-Identifier: MIT
#include "app/sdl/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace {

std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

bool IsOneOf(const std::string& ch, std::initializer_list<const char*> set) {
    for (const char* c : set)
        if (ch == c) return true;
    return false;
}

bool NeverStartsALine(const std::string& ch) {
    return IsOneOf(ch, {"、", "。", "，", "．", "・", "：", "；", "？", "！", "）", "」", "』", "】", "〉", "》",
                        "ー", "…",  "％", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ァ", "ィ", "ゥ",
                        "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", ")",  "]",  ",",  ".",  "!",  "?",  ":",  ";",  "%"});
}

bool NeverEndsALine(const std::string& ch) { return IsOneOf(ch, {"「", "『", "（", "【", "〈", "《", "(", "["}); }

// The character that starts at byte `at`, and the one that ends there.
std::string CharAt(const std::string& s, std::size_t at) {
    return at < s.size() ? s.substr(at, std::min(Utf8Length(static_cast<unsigned char>(s[at])), s.size() - at)) : "";
}
std::string CharBefore(const std::string& s, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && (static_cast<unsigned char>(s[start - 1]) & 0xC0) == 0x80) --start;
    return start > 0 ? CharAt(s, start - 1) : "";
}

// ICU's break positions of `text` (UTF-16 offsets turned into byte offsets),
// the text's end excluded, the house rules applied.
std::vector<std::size_t> Breaks(icu::BreakIterator* it, const std::string& text) {
    std::vector<std::size_t> out;
    if (!it) return out;
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    it->setText(u);
    // UTF-16 offset -> byte offset, walked forwards along both.
    std::size_t byte = 0;
    int32_t unit = 0;
    for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next()) {
        while (unit < p && byte < text.size()) {
            std::size_t n = Utf8Length(static_cast<unsigned char>(text[byte]));
            unit += n == 4 ? 2 : 1;
            byte += n;
        }
        if (byte >= text.size()) break;
        if (NeverStartsALine(CharAt(text, byte)) || NeverEndsALine(CharBefore(text, byte))) continue;
        out.push_back(byte);
    }
    return out;
}

icu::BreakIterator* LineIterator(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::BreakIterator* it = icu::BreakIterator::createLineInstance(icu::Locale(locale), status);
    if (U_FAILURE(status)) {
        delete it;
        return nullptr;
    }
    return it;
}

}  // namespace

BreakPoints FindBreakPoints(const std::string& paragraph) {
    // Made once: an iterator loads its rules and dictionaries when created.
    static std::unique_ptr<icu::BreakIterator> phrases(LineIterator("ja@lw=phrase"));
    static std::unique_ptr<icu::BreakIterator> fine(LineIterator("ja"));
    BreakPoints points;
    points.fine = Breaks(fine.get(), paragraph);
    points.phrases = phrases ? Breaks(phrases.get(), paragraph) : points.fine;
    return points;
}

namespace {

int Characters(const std::vector<LineUnit>& units, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from; i < to; ++i) n += units[i].characters;
    return n;
}

int LineWidth(const std::vector<LineUnit>& units, std::size_t from, std::size_t to) {
    int w = 0;
    for (std::size_t i = from; i < to; ++i) w += units[i].width;
    return to > from ? w - units[to - 1].trailingSpace : 0;
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> FillLines(const std::vector<LineUnit>& units, int maxWidth) {
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (maxWidth > 0 && i > start && LineWidth(units, start, i + 1) > maxWidth) {
            lines.emplace_back(start, i);
            start = i;
        }
    lines.emplace_back(start, units.size());

    // A last line of one or two characters takes units from the line above
    // while they fit, as long as that line keeps one.
    if (lines.size() < 2 || Characters(units, lines.back().first, lines.back().second) > 2) return lines;
    auto& prev = lines[lines.size() - 2];
    auto& last = lines.back();
    std::size_t split = last.first;
    while (split - 1 > prev.first && LineWidth(units, split - 1, last.second) <= maxWidth) {
        --split;
        if (Characters(units, split, last.second) > 2) {
            prev.second = last.first = split;
            break;
        }
    }
    return lines;
}

std::vector<std::pair<std::size_t, std::size_t>> WrapParagraph(const std::string& text, int maxWidth,
                                                               const std::function<int(std::size_t, std::size_t)>& widthOf) {
    BreakPoints points = FindBreakPoints(text);
    // Units between phrase breaks; one wider than the line is cut at its finer breaks.
    std::vector<std::size_t> cuts{0};
    std::vector<std::size_t> phraseEnds = points.phrases;
    phraseEnds.push_back(text.size());
    for (std::size_t end : phraseEnds) {
        std::size_t from = cuts.back();
        if (maxWidth > 0 && widthOf(from, end) > maxWidth)
            for (std::size_t f : points.fine)
                if (f > from && f < end) cuts.push_back(f);
        cuts.push_back(end);
    }
    std::vector<LineUnit> units;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        std::size_t a = cuts[i], b = cuts[i + 1];
        std::size_t spaces = b;
        while (spaces > a && text[spaces - 1] == ' ') --spaces;
        LineUnit u;
        u.width = widthOf(a, b);
        u.trailingSpace = spaces < b ? u.width - widthOf(a, spaces) : 0;
        for (std::size_t k = a; k < spaces; ++k)
            if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80 && text[k] != ' ') ++u.characters;
        units.push_back(u);
    }
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    for (auto [first, last] : FillLines(units, maxWidth))
        lines.emplace_back(first < last ? cuts[first] : text.size(), first < last ? cuts[last] : text.size());
    return lines;
}
