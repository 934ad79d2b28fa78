// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>

#include "platform/Widget.h"

// What an item row shows. A price of 0 or less shows no price.
struct ItemRowData {
    std::string picture;
    std::int64_t count = 0;   // shown under the picture; negative hides it
    std::string name;
    std::int64_t price = 0;
    std::string priceIcon = "Icon/money";
};

namespace kit {

// What FillItemRow added to the row, for a screen that moves or refills a part.
struct ItemRowParts {
    Widget& picture;  // ItemImage
    Widget& count;    // CntText
    Widget& name;     // NameText
    Widget& priceIcon;
    Widget& price;    // PriceText
};

// Fills a list row (see RowList) with ItemImage (CntText on it), NameText,
// PriceIcon and PriceText, laid out for rows about 120 high.
ItemRowParts FillItemRow(Widget& row, const ItemRowData& item);

}  // namespace kit
