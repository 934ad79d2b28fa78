// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

// Small helpers over UTF-8 text as the story and the name entry see it.
namespace utf8 {
// Length in UTF-16 code units: a character outside the BMP counts two. A
// broken byte counts as one unit, so odd input can only seem longer.
int Utf16Units(std::string_view text);
// Byte offsets where each character ends, in order; the last is text.size().
std::vector<std::size_t> CharacterEnds(std::string_view text);
}  // namespace utf8
