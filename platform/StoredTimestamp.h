// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>

// A moment as the game stores it: the decimal text of a signed 64-bit value
// whose bit 63 marks local time and whose bits 0..61 count 100 ns ticks since
// 0001-01-01 00:00:00 UTC. The text therefore always begins with "-".
namespace stored_timestamp {
std::string Encode(std::int64_t ticks);
// Empty, unparsable or unmarked text gives nullopt; the owner then stores "now".
std::optional<std::int64_t> Decode(const std::string& text);
}  // namespace stored_timestamp
