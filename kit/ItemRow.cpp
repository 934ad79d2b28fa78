// SPDX-License-Identifier: MIT
#include "kit/ItemRow.h"

#include "kit/StatusBar.h"

namespace kit {

ItemRow FillItemRow(Widget& row, const ItemRowData& item) {
    Widget& picture = row.AddImage("ItemImage", item.picture).Anchors(0, 0, 0, 1).Offsets(10, 10, 110, -10);
    // The count on a badge inside the picture's ring: five digits fit at the normal size.
    Widget& count = picture.AddText("CntText", item.count >= 0 ? std::to_string(item.count) : "", 22)
                        .Anchors(0, 0, 1, 0)
                        .Offsets(8, 8, -8, 40);
    count.align = TextAlign::Right;
    count.look = Look::Card;
    count.color = colors::DarkText;
    count.bold = true;
    Widget& name = row.AddText("NameText", item.name, 28)
                       .Anchors(0, 0.4f, 1, 1)
                       .Offsets(130, 0, -20, -8)
                       .Align(TextAlign::Left)
                       .WithColor(colors::DarkText);
    const bool priced = item.price > 0;
    Widget& priceIcon =
        row.AddImage("PriceIcon", priced ? item.priceIcon : "Others/NoneImage").Anchors(0, 0, 0, 0.4f).Offsets(130, 8, 166, 0);
    Widget& price = row.AddText("PriceText", priced ? GroupThousands(item.price) : "", 24)
                        .Anchors(0, 0, 1, 0.4f)
                        .Offsets(176, 8, -20, 0)
                        .Align(TextAlign::Left)
                        .WithColor(colors::DarkText);
    return {picture, count, name, priceIcon, price};
}

}  // namespace kit
