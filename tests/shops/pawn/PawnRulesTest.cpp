// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "shops/pawn/PawnRules.h"

namespace {

struct Guild {
    MemorySaveStore save;
    // Built from save, so save has to be declared first; members are constructed in declaration
    // order.
    DataStorage d{save};
    Guild() { d.Load("English"); }
};

std::vector<int> Numbers(const std::vector<SortItem>& list) {
    std::vector<int> n;
    for (const SortItem& s : list) n.push_back(s.ItemNo);
    return n;
}

TEST(PawnList, OnlyHeldCollectiblesAndTheirValues) {
    Guild g;
    // These are held but lie below item 30, where the collectibles start, so the list must leave
    // them out.
    for (int no : {1, 5, 15, 21, 28}) g.d.ItemList[no] = 9;
    g.d.ItemList[30] = 2;
    g.d.ItemList[31] = 1;
    g.d.ItemList[115] = 1;
    const auto list = pawn::CreateItemList(g.d, 0, 0);
    ASSERT_EQ(Numbers(list), (std::vector<int>{30, 31, 115}));
    EXPECT_EQ(list[0].Price, 2);
    EXPECT_EQ(list[0].Count, 2);
    EXPECT_EQ(list[2].Price, 9'999);
    EXPECT_EQ(Numbers(pawn::CreateItemList(g.d, 1, 1)), (std::vector<int>{115, 31, 30}));
    g.d.ItemList = std::vector<std::int32_t>(116, 0);
    EXPECT_TRUE(pawn::CreateItemList(g.d, 0, 0).empty());
}

TEST(PawnTicks, TickUntickAndTickAgain) {
    std::string list;
    pawn::ToggleTick(list, 31);
    pawn::ToggleTick(list, 104);
    EXPECT_EQ(list, "I031I104");
    pawn::ToggleTick(list, 31);
    EXPECT_EQ(list, "I104");
    pawn::ToggleTick(list, 31);
    EXPECT_EQ(list, "I104I031");
    EXPECT_TRUE(pawn::IsTicked(list, 31));
    EXPECT_FALSE(pawn::IsTicked(list, 30));
    std::string twice = "I031I040I031";
    pawn::ToggleTick(twice, 31);
    EXPECT_EQ(twice, "I040") << "every copy goes";
}

TEST(PawnSale, SellsEveryTickedItemStillHeld) {
    Guild g;
    g.d.money = 500;
    g.d.ItemList[30] = 2;
    g.d.ItemList[31] = 4;
    g.d.ItemList[115] = 1;
    const std::string ticks = "I031I040I115";  // 40 is not held
    const pawn::Sale sale = pawn::WorkOutSale(g.d, ticks);
    EXPECT_EQ(sale.items, (std::vector<int>{31, 115}));
    EXPECT_EQ(sale.pieces, 5);
    EXPECT_EQ(sale.total, 4 * 3 + 9'999);
    const std::uint64_t commits = g.save.CommitCount();
    EXPECT_EQ(pawn::Sell(g.d, ticks).gained, 10'011);
    EXPECT_EQ(g.save.GetInt("money", 0), 10'511);
    const auto saved = g.save.GetIntList("ItemList", {});
    EXPECT_EQ(saved[31], 0);
    EXPECT_EQ(saved[115], 0);
    EXPECT_EQ(saved[30], 2);
    EXPECT_EQ(g.save.CommitCount(), commits + 1) << "items and money land together";
    // The sold rows are gone; one found again is still ticked.
    EXPECT_EQ(Numbers(pawn::CreateItemList(g.d, 0, 0)), (std::vector<int>{30}));
    g.d.ItemList[115] = 1;
    EXPECT_TRUE(pawn::IsTicked(ticks, 115));
}

TEST(PawnSale, NothingToSellDoesNothing) {
    Guild g;
    g.d.money = 500;
    for (const char* ticks : {"", "I040", "I031"}) {
        const pawn::Sale sale = pawn::WorkOutSale(g.d, ticks);
        EXPECT_EQ(sale.pieces, 0) << ticks;
        EXPECT_EQ(sale.total, 0) << ticks;
        EXPECT_EQ(pawn::Sell(g.d, ticks).outcome, pawn::SaleOutcome::Nothing) << ticks;
    }
    EXPECT_FALSE(g.save.Has("money"));
    EXPECT_FALSE(g.save.Has("ItemList"));
}

// A sale adds its whole value, past the money limit; only the 32-bit range
// refuses it, and a refused sale keeps every item.
struct PurseCase {
    std::int32_t money;
    std::vector<std::pair<int, std::int32_t>> held;  // item, count, all ticked
    bool sold;
    std::int32_t after;
};

TEST(PawnSale, AddsItsWholeValuePastTheLimitButNotPastThePurse) {
    constexpr std::int32_t kTop = 2'147'483'647;
    const PurseCase cases[] = {
        // 1,333 (item 114) + 8 (item 33) = 1,341
        {1'999'999'000, {{114, 1}, {33, 1}}, true, 2'000'000'341},
        {2'000'000'341, {{115, 2}}, true, 2'000'020'339},
        {kTop - 9'999, {{115, 1}}, true, kTop},
        {kTop - 9'998, {{115, 1}}, false, kTop - 9'998},
        {kTop - 9'999, {{115, 1}, {30, 1}}, false, kTop - 9'999},
    };
    for (const PurseCase& c : cases) {
        SCOPED_TRACE(c.after);
        Guild g;
        g.d.money = c.money;
        std::string ticks;
        for (auto [no, count] : c.held) {
            g.d.ItemList[no] = count;
            pawn::ToggleTick(ticks, no);
        }
        EXPECT_EQ(pawn::PassesPurse(g.d, pawn::WorkOutSale(g.d, ticks)), !c.sold);
        const pawn::SaleResult r = pawn::Sell(g.d, ticks);
        EXPECT_EQ(r.outcome, c.sold ? pawn::SaleOutcome::Sold : pawn::SaleOutcome::PurseFull);
        EXPECT_EQ(r.gained, c.sold ? static_cast<std::int64_t>(c.after) - c.money : 0);
        EXPECT_EQ(g.d.money, c.after);
        EXPECT_EQ(g.save.GetInt("money", -1), c.sold ? c.after : -1);
        for (auto [no, count] : c.held) EXPECT_EQ(g.d.ItemList[no], c.sold ? 0 : count) << no;
        EXPECT_EQ(g.save.Has("ItemList"), c.sold);
    }
}

TEST(PawnSale, EveryCollectibleAtTheHoldingLimitDoesNotWrap) {
    Guild g;
    std::string ticks;
    for (int no = 30; no <= 115; ++no) {
        g.d.ItemList[no] = 99'999;
        pawn::ToggleTick(ticks, no);
    }
    const pawn::Sale sale = pawn::WorkOutSale(g.d, ticks);
    EXPECT_EQ(sale.pieces, 86 * 99'999);
    // The values of items 30..115 add up to 35,698: 3,569,764,302 in all,
    // more than the purse holds even from 0.
    EXPECT_EQ(sale.total, 35'698LL * 99'999);
    EXPECT_EQ(pawn::Sell(g.d, ticks).outcome, pawn::SaleOutcome::PurseFull);
    EXPECT_EQ(g.d.money, 0);
    EXPECT_EQ(g.d.ItemList[115], 99'999);
}

TEST(PawnSale, DamagedTicksSellOnlyCollectiblesOnce) {
    Guild g;
    g.d.ItemList[5] = 10;
    g.d.ItemList[31] = 2;
    // Item 5 is held but is no collectible, the second I031 must not count again, and the rest is
    // not a number, out of range or too short. That leaves 2 × 3 = 6.
    const pawn::Sale sale = pawn::WorkOutSale(g.d, "I005I031I031Ixx9I999I03");
    EXPECT_EQ(sale.items, (std::vector<int>{31}));
    EXPECT_EQ(sale.total, 6);
}

}  // namespace
