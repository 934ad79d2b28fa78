// SPDX-License-Identifier: MIT
#include "kit/GoodsRow.h"

#include "kit/ItemRow.h"
#include "kit/Palette.h"

namespace kit {

GoodsRow FillGoodsRow(Widget& row, const std::string& picture, std::int64_t price, const std::string& priceIcon,
                      const std::string& coverText) {
    const ItemRow item = FillItemRow(row, {picture, 0, "", price, priceIcon});
    item.picture.Anchors(0, 0.5f, 0, 0.5f).Offsets(8, -42, 92, 42);
    Widget& name = item.name.Anchors(0, 1, 1, 1).Offsets(104, -46, -170, -8);
    name.fontSize = 26;
    name.bold = true;
    item.priceIcon.Anchors(1, 1, 1, 1).Offsets(-162, -44, -130, -12);
    Widget& priceText = item.price.Anchors(1, 1, 1, 1).Offsets(-126, -46, -14, -8);
    priceText.align = TextAlign::Right;
    priceText.fontSize = 26;
    priceText.bold = true;
    Widget& info = row.AddText("InfoText", "", 20)
                       .Anchors(0, 0, 1, 1)
                       .Offsets(104, 6, -10, -48)
                       .Align(TextAlign::Left)
                       .WithColor(colors::DarkText);
    Widget& mask = row.AddPanel("Mask").Fill();
    mask.color = Color::Rgb255(20, 20, 20, 170);
    mask.shown = false;
    mask.AddText("Text", coverText, 40).Fill().WithColor(palette::kGold).bold = true;
    return {item, info, mask};
}

}  // namespace kit
