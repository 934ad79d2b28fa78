// SPDX-License-Identifier: MIT
#include "kit/GoodsRow.h"

#include "kit/ItemRow.h"
#include "kit/Palette.h"

namespace kit {

void FillGoodsRow(Widget& row, const std::string& picture, std::int64_t price, const std::string& priceIcon,
                  const std::string& coverText) {
    FillItemRow(row, {picture, 0, "", price, priceIcon});
    row.Child("ItemImage").Anchors(0, 0.5f, 0, 0.5f).Offsets(8, -42, 92, 42);
    Widget& name = row.Child("NameText").Anchors(0, 1, 1, 1).Offsets(104, -46, -170, -8);
    name.fontSize = 26;
    name.bold = true;
    row.Child("PriceIcon").Anchors(1, 1, 1, 1).Offsets(-162, -44, -130, -12);
    Widget& priceText = row.Child("PriceText").Anchors(1, 1, 1, 1).Offsets(-126, -46, -14, -8);
    priceText.align = TextAlign::Right;
    priceText.fontSize = 26;
    priceText.bold = true;
    row.AddText("InfoText", "", 20).Anchors(0, 0, 1, 1).Offsets(104, 6, -10, -48).Align(TextAlign::Left)
        .WithColor(colors::DarkText);
    Widget& mask = row.AddPanel("Mask").Fill();
    mask.color = Color::Rgb255(20, 20, 20, 170);
    mask.shown = false;
    mask.AddText("Text", coverText, 40).Fill().WithColor(palette::kGold).bold = true;
}

}  // namespace kit
