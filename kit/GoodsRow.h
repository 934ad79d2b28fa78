// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>

#include "kit/ItemRow.h"
#include "platform/Widget.h"

namespace kit {

// A row of goods for sale (the general store, the exchange): the item row
// (ItemImage with CntText, NameText, PriceIcon, PriceText) with the price
// beside the name, an InfoText line below, and the lock cover "Mask"
// (hidden) with its "Text" ("Sold Out" for food). For rows about 140 high.
struct GoodsRow {
    ItemRow item;
    Widget& info;
    Widget& mask;
};
GoodsRow FillGoodsRow(Widget& row, const std::string& picture, std::int64_t price, const std::string& priceIcon,
                      const std::string& coverText);

}  // namespace kit
