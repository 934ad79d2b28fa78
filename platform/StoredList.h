// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Lists of int32 as the save file keeps them: decimal numbers joined by ","
// ("0,12,-3"; the empty list is ""). Reading is strict: anything else, or a
// number outside int32, is a damaged value.
namespace stored_list {
std::string Encode(const std::vector<std::int32_t>& list);
std::optional<std::vector<std::int32_t>> Decode(std::string_view text);
}  // namespace stored_list
