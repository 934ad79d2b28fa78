// SPDX-License-Identifier: MIT
#include "platform/StoredTimestamp.h"

#include <charconv>

namespace stored_timestamp {
namespace {

constexpr std::uint64_t kLocalMarker = std::uint64_t{1} << 63;
constexpr std::uint64_t kReservedBit = std::uint64_t{1} << 62;
constexpr std::uint64_t kTicksMask = kReservedBit - 1;

}  // namespace

std::string Encode(std::int64_t ticks) {
    // A clock before year 1 cannot happen; keep such a value at the epoch
    // rather than letting it spill into the marker bits.
    const std::uint64_t t = ticks < 0 ? 0 : static_cast<std::uint64_t>(ticks) & kTicksMask;
    return std::to_string(static_cast<std::int64_t>(t | kLocalMarker));
}

std::optional<std::int64_t> Decode(const std::string& text) {
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    if (text.empty() || ec != std::errc() || end != last) return std::nullopt;
    const auto bits = static_cast<std::uint64_t>(value);
    if ((bits & kLocalMarker) == 0 || (bits & kReservedBit) != 0) return std::nullopt;
    return static_cast<std::int64_t>(bits & kTicksMask);
}

}  // namespace stored_timestamp
