// SPDX-License-Identifier: MIT
#include "platform/JsonText.h"

#include <limits>

namespace json_text {

std::string Write(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<Json> ParseObject(std::string_view text) {
    // A parse error yields a discarded value, which is no object, so the test below catches bad
    // text and arrays alike.
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) return std::nullopt;
    return parsed;
}

bool ReadInt(const Json& obj, const char* key, std::int32_t& out) {
    if (!obj.is_object()) return false;
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // The parser keeps non-negative integers as unsigned, so they are tested first; 3000000000
    // exceeds hi and is refused, where a bare cast would wrap it.
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(hi)) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        if (v < lo || v > hi) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    return false;
}

bool ReadString(const Json& obj, const char* key, std::string& out) {
    if (!obj.is_object()) return false;
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace json_text
