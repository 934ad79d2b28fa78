// SPDX-License-Identifier: MIT
#include "shops/guildshop/ShopTexts.h"

#include "kit/StatusBar.h"
#include "state/ItemCatalogue.h"

namespace GuildShop {

ShelfView DrawShelf(const DataStorage& data, const ShopShelves& shelves, int shelf) {
    const std::int32_t itemNo = shelves.Has(shelf) ? shelves.ShopItemList[shelf] : 0;
    if (itemNo <= 0) return {"Others/NoneImage", "", data.Tr("Empty", "空き"), "---"};
    // A shelf that has sold out but still has its item assigned keeps picture, name and price and
    // shows "0" pieces.
    return {ItemCatalogue::Picture(itemNo), std::to_string(shelves.ShopItemCnt[shelf]), data.GetItemName(itemNo),
            GroupThousands(ShelfPrice(itemNo))};
}

std::string SaleItemText(const DataStorage& data, const SaleReport& report) {
    std::string text;
    for (const SaleLine& line : report.lines) text += data.GetItemName(line.itemNo) + " × " + std::to_string(line.pieces) + "\n";
    return text;
}

std::string LevelUpInfo(const DataStorage& data) {
    const int shelves = ShelfCount(data.GuildShopLevel);
    return data.Tr("Do you want to add shelves? ", "棚を増築しますか？ ") + std::to_string(shelves) + "→" +
           std::to_string(shelves + kShelvesPerLevel);
}

}  // namespace GuildShop
