// SPDX-License-Identifier: MIT
#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Plain records as stored JSON text: keys in the order they were added, no
// spaces between tokens, and a reader that never throws.
namespace json_text {

using Json = nlohmann::ordered_json;

// Compact text; bytes that are not UTF-8 (a typed name, say) become U+FFFD
// instead of throwing.
std::string Write(const Json& value);
// The object in `text`, or nullopt when it is not a JSON object.
std::optional<Json> ParseObject(std::string_view text);
// `obj[key]` when it is an integer within int32; otherwise false and `out`
// is left as it was.
bool ReadInt(const Json& obj, const char* key, std::int32_t& out);
// `obj[key]` when it is a string; otherwise false and `out` is left alone.
bool ReadString(const Json& obj, const char* key, std::string& out);

}  // namespace json_text
