// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "shops/guildshop/ShopTexts.h"
#include "tests/shops/guildshop/GuildShopRulesFixture.h"

namespace {

TEST(GuildShopTexts, ShelvesEmptySoldOutAndStocked) {
    ShopGuild g;
    // Shelf 1 has an item with no pieces left. Unlike an empty shelf it keeps its picture, name
    // and price; the sprite name pads item 5 to three digits.
    const ShopShelves s = g.Shelves({0, 5}, {0, 0});
    const GuildShop::ShelfView empty = GuildShop::DrawShelf(g.data, s, 0);
    EXPECT_EQ(empty.sprite, "Others/NoneImage");
    EXPECT_EQ(empty.count, "");
    EXPECT_EQ(empty.name, "Empty");
    EXPECT_EQ(empty.price, "---");
    const GuildShop::ShelfView soldOut = GuildShop::DrawShelf(g.data, s, 1);
    EXPECT_EQ(soldOut.sprite, "Item/005");
    EXPECT_EQ(soldOut.count, "0");
    EXPECT_EQ(soldOut.name, "Elixir");
    EXPECT_EQ(soldOut.price, "1,554");
}

TEST(GuildShopTexts, ReportLinesAndLevelUpQuestionInBothLanguages) {
    ShopGuild g(2);
    // The total does not appear in the text, which has one line per item, each ending in a
    // newline.
    const GuildShop::SaleReport r{{{2, 3}, {21, 1}}, 3 * 50 + 3000};
    EXPECT_EQ(GuildShop::SaleItemText(g.data, r), "Healing potion × 3\nOrichalcum × 1\n");
    EXPECT_EQ(GuildShop::LevelUpInfo(g.data), "Do you want to add shelves? 4→6");
    g.data.language = "Japanese";
    EXPECT_EQ(GuildShop::SaleItemText(g.data, r), "回復剤 × 3\nオリハルコン × 1\n");
    EXPECT_EQ(GuildShop::LevelUpInfo(g.data), "棚を増築しますか？ 4→6");
    const ShopShelves s = g.Shelves({0, 0, 0, 0}, {0, 0, 0, 0});
    EXPECT_EQ(GuildShop::DrawShelf(g.data, s, 3).name, "空き");
}

}  // namespace
