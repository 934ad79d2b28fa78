// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// What a gain shows, over its counter or on a reward line: the amount that
// was really added (a count stops at its limit), or "MAX" (the same word in
// both languages) when a non-zero gain could add nothing at all.
namespace kit {

inline constexpr const char* kMaxGain = "MAX";

std::string ShownGain(long long before, long long after, long long meant);

}  // namespace kit
