// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <string_view>

// The fixed item catalogue. Item numbers 1..115 are counted in ItemList;
// 200 (food) and 201 (manastones) only appear in item-like lists and rewards.
namespace ItemCatalogue {

inline constexpr int kItemCount = 116;  // ItemList length; index = item number
inline constexpr int kFood = 200;
inline constexpr int kManastone = 201;

enum class SmithMaterial { None, Weapon, Armor };

// "" for a number without a name (0, 6..9, 29, 116..199, 202 on).
std::string_view Name(int itemNo, bool japanese);
// Value in gold for 1..115, else 0.
int Price(int itemNo);
// The item information text, with the smithing-material line where it applies.
std::string Text(int itemNo, bool japanese);
SmithMaterial Material(int itemNo);
// "Item/" + three digits, e.g. "Item/013".
std::string Picture(int itemNo);

}  // namespace ItemCatalogue
