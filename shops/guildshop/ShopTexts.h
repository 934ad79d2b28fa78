// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "shops/guildshop/ShopShelves.h"
#include "shops/guildshop/TimedSale.h"
#include "state/DataStorage.h"

// The guild shop's texts as the player reads them, in the current language.
namespace GuildShop {

struct ShelfView {
    std::string sprite;  // the item's picture, "Others/NoneImage" on an empty shelf
    std::string count;   // pieces on the shelf, "" on an empty shelf
    std::string name;    // "Empty" / "空き" on an empty shelf
    std::string price;   // a piece's price with separators, "---" on an empty shelf
};

ShelfView DrawShelf(const DataStorage& data, const ShopShelves& shelves, int shelf);
// One line per sold item: "Healing herb × 3\n".
std::string SaleItemText(const DataStorage& data, const SaleReport& report);
// "Do you want to add shelves? 2→4".
std::string LevelUpInfo(const DataStorage& data);

}  // namespace GuildShop
