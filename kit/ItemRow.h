// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>

#include "platform/Widget.h"

// What an item row shows. A price of 0 or less shows no price.
struct ItemRowData {
    std::string picture;
    std::int64_t count = 0;  // shown under the picture; negative hides it
    std::string name;
    std::int64_t price = 0;
    std::string priceIcon = "Icon/money";
};

namespace kit {

// What an item row is made of, for a screen that writes it again later.
struct ItemRow {
    Widget& picture;
    Widget& count;
    Widget& name;
    Widget& priceIcon;
    Widget& price;
};

// Fills a list row (see RowList) with ItemImage (CntText on it), NameText,
// PriceIcon and PriceText, laid out for rows about 120 high.
ItemRow FillItemRow(Widget& row, const ItemRowData& item);

}  // namespace kit
