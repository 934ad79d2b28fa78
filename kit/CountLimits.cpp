#include "kit/CountLimits.h"

#include <algorithm>
#include <charconv>

int CountLimits::Plus(int count) const {
    const std::int64_t next = static_cast<std::int64_t>(count) + 1;
    return next <= Affordable() && next <= fit ? static_cast<int>(next) : count;
}

int CountLimits::Max() const {
    return static_cast<int>(std::clamp<std::int64_t>(std::min(Affordable(), fit), 0, INT32_MAX));
}

int CountLimits::Entered(std::int64_t value) const {
    if (value <= 0) return 1;
    return static_cast<int>(std::clamp<std::int64_t>(std::min({value, Affordable(), fit}), 0, INT32_MAX));
}

std::optional<std::int32_t> ParseCount(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
