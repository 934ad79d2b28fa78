// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "kit/Palette.h"
#include "platform/Widget.h"

// How every row of a list is made: its height and look, what goes in it, and
// what a tap on it does.
struct RowTemplate {
    float height = 120;
    Look look = Look::Card;
    Color color = palette::kParchment;
    std::function<std::string(int key)> name;        // the row's widget name
    std::function<void(Widget& row, int key)> fill;  // children and texts
    std::function<void(int key)> onTap;              // none: the row is a plain panel
};

namespace kit {

// The line an empty list shows, in the current language.
inline std::string NoItemsText(bool japanese) { return japanese ? "アイテムがありません" : "No items"; }

// Replaces the rows of the scroll view `list` with one row per key, in order,
// and scrolls back to the top. With no keys the list shows `emptyText` (e.g.
// "No items") in a text "EmptyText" on the view, over where the first row
// would be; the content holds rows only. Returns the list's content.
Widget& FillRows(Widget& list, const std::vector<int>& keys, const RowTemplate& row, const std::string& emptyText = "");
// Scrolls a scroll view back to its first row.
void ScrollToTop(Widget& list);
// Removes every row (before a panel closes).
void ClearRows(Widget& list);

}  // namespace kit
