// SPDX-License-Identifier: MIT
#include "platform/Utf8Text.h"

namespace utf8 {
namespace {
// Length of the sequence starting at text[i], or 1 for a byte that does not
// start a complete, well-formed sequence.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > text.size()) return 1;
    for (std::size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return len;
}
}  // namespace

int Utf16Units(std::string_view text) {
    int units = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = SequenceLength(text, i);
        units += len == 4 ? 2 : 1;
        i += len;
    }
    return units;
}

std::vector<std::size_t> CharacterEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size();) {
        i += SequenceLength(text, i);
        ends.push_back(i);
    }
    return ends;
}
}  // namespace utf8
