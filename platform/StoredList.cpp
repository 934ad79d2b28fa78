// SPDX-License-Identifier: MIT
#include "platform/StoredList.h"

#include <charconv>

namespace stored_list {

std::string Encode(const std::vector<std::int32_t>& list) {
    std::string text;
    text.reserve(list.size() * 4);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(list[i]);
    }
    return text;
}

std::optional<std::vector<std::int32_t>> Decode(std::string_view text) {
    std::vector<std::int32_t> list;
    if (text.empty()) return list;
    const char* p = text.data();
    const char* end = p + text.size();
    while (true) {
        // from_chars accepts a leading "-" but no "+", spaces or empty fields.
        std::int32_t value = 0;
        auto [next, ec] = std::from_chars(p, end, value);
        // 2147483648 is out of range and fails here, as does the empty field in "1,,2".
        if (ec != std::errc() || next == p) return std::nullopt;
        list.push_back(value);
        if (next == end) return list;
        if (*next != ',') return std::nullopt;
        // After a trailing comma p equals end, so "1," fails on the next pass.
        p = next + 1;
    }
}

}  // namespace stored_list
