// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "shops/guildshop/PlacingDraft.h"
#include "shops/guildshop/ShopItemEntries.h"
#include "tests/shops/guildshop/GuildShopRulesFixture.h"

namespace {

using List = std::vector<std::int32_t>;

// ---------------------------------------------------------------- damaged saves

struct MendCase {
    const char* what;
    int level;
    List items, counts;
    List mendedItems, mendedCounts;
    int item9Stock;  // starts at 1
};

TEST(GuildShopShelves, ListsOfTheWrongLengthAreMendedWithoutLosingAPlacedItem) {
    // Level 1 has two shelves and level 3 has six. In the first row item 7 moves to the free shelf
    // and the 2 pieces of item 9 find none, so its stock becomes 1 + 2 = 3. In the second row the
    // 20 surplus pieces top shelf 0 up by 9 to 99,999 and the other 11 go to stock, 1 + 11 = 12,
    // although shelf 1 is free. A missing count is read as 0.
    const MendCase cases[] = {
        {"too long: onto an empty shelf, else back to stock", 1, {3, 0, 7, 9}, {5, 0, 4, 2}, {3, 7}, {5, 4}, 3},
        {"too long: onto the shelf of the same item", 1, {9, 0, 9}, {99'990, 0, 20}, {9, 0}, {99'999, 0}, 12},
        {"too short", 3, {4}, {10}, {4, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0}, 1},
        {"counts shorter than items", 1, {4, 5}, {7}, {4, 5}, {7, 0}, 1},
        {"empty entries past the end go", 1, {4, 5, 0}, {7, 1, 0}, {4, 5}, {7, 1}, 1},
    };
    for (const MendCase& c : cases) {
        SCOPED_TRACE(c.what);
        ShopGuild g(c.level);
        g.data.ItemList[9] = 1;
        const ShopShelves s = g.Shelves(c.items, c.counts);
        EXPECT_EQ(s.ShopItemList, c.mendedItems);
        EXPECT_EQ(s.ShopItemCnt, c.mendedCounts);
        EXPECT_EQ(g.SavedItems(), c.mendedItems);
        EXPECT_EQ(g.SavedCounts(), c.mendedCounts);
        EXPECT_EQ(g.data.ItemList[9], c.item9Stock);
        // The starting 1 was set in memory only, so the saved stock is compared just for rows in
        // which mending changed it.
        if (c.item9Stock != 1) {
            EXPECT_EQ(g.SavedStock(9), c.item9Stock);
        }
    }
}

TEST(GuildShopShelves, ANewShopHasTwoEmptyShelves) {
    ShopGuild g;
    const ShopShelves s = GuildShop::LoadShelves(g.data);
    EXPECT_EQ(s.ShopItemList, (List{0, 0}));
    EXPECT_EQ(s.ShopItemCnt, (List{0, 0}));
}

// ---------------------------------------------------------------- placing dialog

TEST(GuildShopPlacing, TheDialogStartsFromTheShelfOrTheStock) {
    ShopGuild g;
    const ShopShelves s = g.Shelves({2, 3}, {5, 0});
    struct Case {
        int shelf, item, held, cnt, max;
    } cases[] = {
        {0, 1, 10, 1, 9},   // another item stands there
        {0, 2, 10, 5, 10},  // its own pieces join the total
        {1, 3, 10, 1, 9},   // sold out: starts at 1
    };
    for (const Case& c : cases) {
        const PlacingDraft d = PlacingDraft::Open(s, c.shelf, c.item, c.held);
        EXPECT_EQ(d.SelectItemNo, c.item);
        EXPECT_EQ(d.SelectItemCnt, c.cnt);
        EXPECT_EQ(d.SelectItemMax, c.max);
    }
    const ShopShelves full = g.Shelves({2, 0}, {99'990, 0});
    const PlacingDraft d = PlacingDraft::Open(full, 0, 2, 20);
    EXPECT_EQ(d.SelectItemCnt, 99'990);
    EXPECT_EQ(d.SelectItemMax, 9);  // the dialog's total stops at 99,999
}

TEST(GuildShopPlacing, TheChosenCountMovesPiecesBetweenShelfAndStock) {
    // The draft below holds 3 chosen and 7 spare, 10 in all. SetCount clamps the choice to 1..10
    // and leaves the rest as spare: 11 becomes 10 with 0 spare, and 0 or -5 becomes 1 with 9
    // spare.
    struct Case {
        int chosen, cnt, max;
    } cases[] = {{2, 2, 8}, {10, 10, 0}, {11, 10, 0}, {0, 1, 9}, {-5, 1, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        PlacingDraft d{1, 3, 7};
        EXPECT_EQ(d.Limit(), 10);
        d.SetCount(c.chosen);
        EXPECT_EQ(d.SelectItemCnt, c.cnt);
        EXPECT_EQ(d.SelectItemMax, c.max);
    }
    PlacingDraft big{1, 99'998, 5};
    EXPECT_EQ(big.Limit(), 99'999);  // a shelf holds at most 99,999 whatever the stock holds
    big.SetCount(big.Limit());
    EXPECT_EQ(big.SelectItemCnt, 99'999);
    // The sum 99,998 + 5 = 100,003 is kept through the cap, so 4 pieces remain spare.
    EXPECT_EQ(big.SelectItemMax, 4);
}

// ---------------------------------------------------------------- placing, clearing, replenishing

TEST(GuildShopPlacing, ReplacingAnItemReturnsItsPiecesInFullInOneCommit) {
    ShopGuild g;
    g.data.ItemList[1] = 10;
    g.data.ItemList[2] = 99'990;
    ShopShelves s = g.Shelves({2, 0}, {50, 0});
    PlacingDraft d = PlacingDraft::Open(s, 0, 1, 10);
    d.SetCount(4);
    // Read after the setup, so that only commits made by Place count towards the expected one.
    const auto commits = g.store.CommitCount();
    ASSERT_TRUE(GuildShop::Place(g.data, s, 0, d));
    EXPECT_EQ(g.store.CommitCount(), commits + 1);
    EXPECT_EQ(g.SavedItems(), (List{1, 0}));
    EXPECT_EQ(g.SavedCounts(), (List{4, 0}));
    // Of the 10 pieces held, 4 went onto the shelf. The 50 pieces of item 2 they replaced are
    // added to 99,990 below.
    EXPECT_EQ(g.SavedStock(1), 6);
    EXPECT_EQ(g.SavedStock(2), 100'040);  // back in full, above the usual 99,999
}

TEST(GuildShopPlacing, TheSameItemPastTheDialogsCapStaysInStock) {
    ShopGuild g;
    g.data.ItemList[2] = 20;
    // The draft opened from this shelf knows of 9 of the 20 held pieces and has 0 spare once set
    // to its limit. Place must therefore work out the stock from g.data; storing the draft's spare
    // count would lose 11 pieces.
    ShopShelves s = g.Shelves({2, 0}, {99'990, 0});
    PlacingDraft d = PlacingDraft::Open(s, 0, 2, 20);
    d.SetCount(d.Limit());
    ASSERT_TRUE(GuildShop::Place(g.data, s, 0, d));
    EXPECT_EQ(s.ShopItemCnt[0], 99'999);
    EXPECT_EQ(g.SavedStock(2), 11);  // 20 + 99,990 - 99,999: none lost
}

TEST(GuildShopPlacing, ADraftForPiecesNoLongerHeldIsRefused) {
    ShopGuild g;
    g.data.ItemList[1] = 10;
    ShopShelves s = g.Shelves({0, 0}, {0, 0});
    PlacingDraft d = PlacingDraft::Open(s, 0, 1, 10);
    // The draft was opened on 10 pieces with 1 chosen. The remaining 5 would cover that 1, yet
    // Place refuses, because the draft's total of 1 + 9 is no longer held. Shelf and stock must
    // stay untouched.
    g.data.ItemList[1] = 5;
    EXPECT_FALSE(GuildShop::Place(g.data, s, 0, d));
    EXPECT_EQ(s.ShopItemList[0], 0);
    EXPECT_EQ(g.data.ItemList[1], 5);
}

TEST(GuildShopShelves, ClearingIntoAFullStockLosesThePiecesAboveTheCap) {
    ShopGuild g;
    g.data.ItemList[3] = 99'980;
    ShopShelves s = g.Shelves({3, 1}, {40, 2});
    // 99,980 + 40 = 100,020, which is 21 over the cap; the return value is the number of pieces
    // lost. Replacing an item through Place has no such loss.
    EXPECT_EQ(GuildShop::ClearShelf(g.data, s, 0), 21);
    EXPECT_EQ(g.SavedStock(3), 99'999);
    EXPECT_EQ(g.SavedItems(), (List{0, 1}));
    EXPECT_EQ(g.SavedCounts(), (List{0, 2}));
    const auto commits = g.store.CommitCount();
    EXPECT_EQ(GuildShop::ClearShelf(g.data, s, 0), 0);  // already empty: nothing saved
    EXPECT_EQ(g.store.CommitCount(), commits);
}

TEST(GuildShopShelves, ReplenishingFillsShelvesUpTo99999InShelfOrder) {
    ShopGuild g(2);
    g.data.ItemList[1] = 30;
    ShopShelves s = g.Shelves({1, 1, 2, 0}, {99'990, 5, 10, 0});
    const auto commits = g.store.CommitCount();
    // The result lists the indexes of the shelves that gained pieces. Shelf 0 takes 9 of the 30 to
    // reach 99,999, and shelf 1 gets the other 21, 5 + 21 = 26. Shelf 2 is not listed, as no item
    // 2 is in stock.
    EXPECT_EQ(GuildShop::Replenish(g.data, s), (std::vector<int>{0, 1}));
    EXPECT_EQ(g.store.CommitCount(), commits + 1);
    EXPECT_EQ(g.SavedCounts(), (List{99'999, 26, 10, 0}));
    EXPECT_EQ(g.SavedStock(1), 0);
    // The stock of item 1 is used up, so a second run changes no shelf.
    EXPECT_TRUE(GuildShop::Replenish(g.data, s).empty());
}

TEST(GuildShopShelves, ReplenishingPast99999KeepsTheRestInStock) {
    ShopGuild g;
    g.data.ItemList[4] = 99'999;
    ShopShelves s = g.Shelves({4, 0}, {50, 0});
    GuildShop::Replenish(g.data, s);
    EXPECT_EQ(s.ShopItemCnt[0], 99'999);
    // The shelf takes 99,999 - 50 = 99,949 pieces, which leaves 50.
    EXPECT_EQ(g.SavedStock(4), 50);
}

struct LevelCase {
    int level, money;
    bool raised;
    int levelAfter, moneyAfter, shelvesAfter;
};

TEST(GuildShopShelves, TwoMoreShelvesFor100000UpToLevelFive) {
    // The rows stand on both sides of each limit: one coin short, the exact price, the last step
    // up to level 5, and level 5 itself, where ample money is left alone. The number of shelves is
    // twice the level.
    const LevelCase cases[] = {
        {1, 99'999, false, 1, 99'999, 2},
        {1, 100'000, true, 2, 0, 4},
        {4, 250'000, true, 5, 150'000, 10},
        {5, 250'000, false, 5, 250'000, 10},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " money " << c.money);
        ShopGuild g(c.level);
        g.data.money = c.money;
        ShopShelves s = GuildShop::LoadShelves(g.data);
        // Changed in the loaded shelves only, so finding item 7 in the save below shows that
        // LevelUp stores the shelf lists along with money and level.
        s.ShopItemList[0] = 7;  // a placed item stays where it is
        s.ShopItemCnt[0] = 3;
        EXPECT_EQ(GuildShop::LevelUp(g.data, s), c.raised);
        EXPECT_EQ(g.data.GuildShopLevel, c.levelAfter);
        EXPECT_EQ(g.data.money, c.moneyAfter);
        EXPECT_EQ(s.Count(), c.shelvesAfter);
        if (c.raised) {
            EXPECT_EQ(g.store.GetInt("money", -1), c.moneyAfter);
            EXPECT_EQ(g.store.GetInt("GuildShopLevel", -1), c.levelAfter);
            EXPECT_EQ(g.SavedItems().size(), static_cast<std::size_t>(c.shelvesAfter));
            EXPECT_EQ(g.SavedItems()[0], 7);
            EXPECT_EQ(g.SavedItems().back(), 0);
            EXPECT_EQ(g.SavedCounts().back(), 0);
        }
    }
}

// ---------------------------------------------------------------- item list

TEST(GuildShopItemList, ItemsOnOtherShelvesAreLeftOutAndTheRestSorted) {
    ShopGuild g(2);
    g.data.ItemList[1] = 3;   // 10 a piece
    g.data.ItemList[2] = 1;   // 50
    g.data.ItemList[16] = 7;  // 10
    g.data.ItemList[30] = 2;  // 4
    const ShopShelves s = g.Shelves({2, 16, 0, 0}, {4, 0, 0, 0});
    // Sort 0 orders by item number, 1 by price and 2 by count; flag 1 turns the order round. The
    // shelf argument matters because its own item stays on offer: shelf 0 still lists item 2 but
    // not 16, shelf 1 the reverse, and the empty shelf 2 lists neither.
    auto numbers = [&](int shelf, int sortNo, int sortFlg) {
        std::vector<int> out;
        for (const SortItem& e : GuildShop::CreateItemEntries(g.data, s, shelf, sortNo, sortFlg)) out.push_back(e.ItemNo);
        return out;
    };
    EXPECT_EQ(numbers(0, 0, 0), (std::vector<int>{1, 2, 30}));
    EXPECT_EQ(numbers(0, 0, 1), (std::vector<int>{30, 2, 1}));
    EXPECT_EQ(numbers(0, 1, 1), (std::vector<int>{2, 1, 30}));
    EXPECT_EQ(numbers(0, 2, 0), (std::vector<int>{2, 30, 1}));
    EXPECT_EQ(numbers(1, 0, 0), (std::vector<int>{1, 16, 30}));
    EXPECT_EQ(numbers(2, 0, 0), (std::vector<int>{1, 30}));
    const SortItem first = GuildShop::CreateItemEntries(g.data, s, 0, 1, 1).front();
    EXPECT_EQ(first.Price, 50);
    // Count is the stock alone; the 4 pieces already on shelf 0 are not added.
    EXPECT_EQ(first.Count, 1);
}

}  // namespace
