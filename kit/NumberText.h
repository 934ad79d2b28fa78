// SPDX-License-Identifier: MIT
#pragma once
#include <string>

namespace kit {

// n with leading zeros to `width` digits: "07" for quest 7, "031" for item 31.
std::string ZeroPadded(int n, int width);
inline std::string TwoDigits(int n) { return ZeroPadded(n, 2); }
inline std::string ThreeDigits(int n) { return ZeroPadded(n, 3); }

}  // namespace kit
