#pragma once
#include <cstdint>
#include <string_view>

#include "shops/guildshop/ShopShelves.h"
#include "state/DataStorage.h"

// The placing dialog's figures: the item, the pieces that will stand on the
// shelf and the pieces that will stay in the guild's stock. Their sum stays
// the same through every count button.
struct PlacingDraft {
    std::int32_t SelectItemNo = 0;
    std::int32_t SelectItemCnt = 0;
    std::int32_t SelectItemMax = 0;

    // Opens for `itemNo` on `shelf` with `held` in stock. The shelf's own
    // pieces of the item join the total (up to 99,999); the shelf itself is
    // not changed by opening.
    static PlacingDraft Open(const ShopShelves& shelves, int shelf, std::int32_t itemNo, std::int32_t held);

    // The count buttons; false when the press changes nothing.
    bool Minus();
    bool Plus();
    bool PlusMax();
    // The number entry: a whole number (digits, an optional sign, spaces
    // around); false for any other text, which changes nothing.
    bool Input(std::string_view text);
};

namespace GuildShop {

// Puts the draft on the shelf. Another item's pieces there go back to the
// stock in full; the stock of the placed item keeps what the dialog left it,
// plus anything the 99,999 cap of the dialog's total held back. The shelves
// and "ItemList" land in one commit. False (nothing changed) when the draft
// no longer matches the stock.
bool Place(DataStorage& data, ShopShelves& shelves, int shelf, const PlacingDraft& draft);

}  // namespace GuildShop
