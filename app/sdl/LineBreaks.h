// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Where a paragraph (text without line breaks) may be broken into lines, as
// byte offsets where a line may start. `phrases` keeps Japanese words and
// phrases whole (ICU's phrase breaking); `fine` also allows breaks inside
// them, for a phrase longer than a whole line. Neither starts a line with
// closing punctuation or a small kana, nor ends one with an opening bracket.
struct BreakPoints {
    std::vector<std::size_t> phrases, fine;
};
BreakPoints FindBreakPoints(const std::string& paragraph);

// A piece of a paragraph between two break points, as wide as `width`
// pixels (its trailing spaces, which may hang past the line's end, are
// `trailingSpace` of them) with `characters` characters that are not spaces.
struct LineUnit {
    int width = 0;
    int trailingSpace = 0;
    int characters = 0;
};

// The lines of a paragraph as [first, end) ranges of `units`: filled greedily
// up to `maxWidth` pixels (0 = one line), then, when the last line would hold
// only one or two characters, broken earlier so it holds more.
std::vector<std::pair<std::size_t, std::size_t>> FillLines(const std::vector<LineUnit>& units, int maxWidth);

// The lines of a paragraph wrapped at `maxWidth` pixels (0 = one line), as
// [first, end) byte ranges of it: whole phrases where they fit, a phrase
// wider than a line cut at its finer breaks. `widthOf(from, to)` measures
// the paragraph's bytes [from, to) as drawn.
std::vector<std::pair<std::size_t, std::size_t>> WrapParagraph(const std::string& paragraph, int maxWidth,
                                                               const std::function<int(std::size_t, std::size_t)>& widthOf);
