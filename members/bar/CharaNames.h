// SPDX-License-Identifier: MIT
#pragma once
#include <string_view>

// The two name lists a new candidate's name is drawn from: male names for odd
// portraits, female names for even ones, each in both languages.
inline constexpr int kCharaNameRows = 120;

// The name in row 1..120 of a list; "" outside.
std::string_view CharaNameRow(int row, bool female, bool japanese);
