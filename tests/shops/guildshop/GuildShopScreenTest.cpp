// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/StoredTimestamp.h"
#include "tests/support/TestGame.h"

namespace {

using List = std::vector<std::int32_t>;

// Level 2 (four shelves): 30 healing herbs, 50 healing potions, an empty
// shelf and a sold-out Elixir shelf; in stock 40 herbs, 60 potions, 3 super
// healing potions, 2 Elixirs and 12 iron.
struct ShopFixture {
    // Nothing opens here, so a test can still change the save or set the last visit before it
    // calls Open.
    explicit ShopFixture(const std::string& language = "English") : t(language) {
        t.Save().SetString("eventName", "");
        t.Save().SetInt("GuildShopLevel", 2);
        t.Save().SetInt("money", 250'000);
        // One entry per item number, so the index is the item. Both shop lists below have four
        // entries, one for each shelf of level 2.
        List items(116, 0);
        items[1] = 40;
        items[2] = 60;
        items[3] = 3;
        items[5] = 2;
        items[16] = 12;
        t.Save().SetIntList("ItemList", items);
        t.Save().SetIntList("ShopItemList", {1, 2, 0, 5});
        t.Save().SetIntList("ShopItemCnt", {30, 50, 0, 0});
    }
    // Ticks are 100 nanoseconds, ten million to the second. The LL keeps the product in 64 bits:
    // three hours are 108,000,000,000 ticks, too many for an int. A test that never calls this has
    // no last visit at all, and the shop then sells nothing on opening.
    void LastVisitMinutesAgo(int minutes) {
        t.Prefs().SetString("GuildShopDate", stored_timestamp::Encode(t.clock.NowTicks() - minutes * 60LL * 10'000'000));
    }
    void Open() { t.Open("GuildShopForm"); }
    std::string Text(const std::string& path) { return t.W(path).text; }
    // The count as the placing dialog shows it, on the button that opens the number entry.
    std::string Count() { return Text("ConfPanel/Window/CountPanel/BtnCnt/CntText"); }
    // Types `text` into the number entry opened from the dialog's count and presses OK.
    void Enter(const std::string& text) {
        // Refused text leaves the entry open, so a caller that types such text has to close it.
        t.Do("tap BtnCnt");
        t.Do("type CntInput " + text);
        t.Do("tap BtnInputOk");
    }
    // Reads the save rather than the screen, to show that a change was really stored.
    List Saved(const char* key) { return t.Save().GetIntList(key, {}); }
    int Sounds(const std::string& name) {
        int n = 0;
        // The comparison adds 1 for each log entry that matches exactly.
        for (const std::string& e : t.Audio().log) n += e == "sound:" + name;
        return n;
    }
    TestGame t;
};

TEST(GuildShopScreen, FirstVisitShowsTheShelvesSellsNothingAndLeavingStoresTheMoment) {
    ShopFixture f;
    f.Open();
    EXPECT_EQ(f.Text("PlaceTitle/Text"), "Guild shop");
    EXPECT_EQ(f.Text("ListTitle"), "Please select a shelf.");
    EXPECT_FALSE(f.t.W("SalePanel").shown);
    EXPECT_EQ(f.Text("ShelfNode0/NameText"), "Healing herb");
    EXPECT_EQ(f.Text("ShelfNode0/ItemImage/CntText"), "30");
    EXPECT_EQ(f.Text("ShelfNode0/PriceText"), "10");
    EXPECT_EQ(f.Text("ShelfNode2/NameText"), "Empty");
    // An empty shelf shows no count, whereas the sold-out Elixir shelf keeps its item and picture
    // and shows 0.
    EXPECT_EQ(f.Text("ShelfNode2/ItemImage/CntText"), "");
    EXPECT_EQ(f.Text("ShelfNode2/PriceText"), "---");
    EXPECT_EQ(f.Text("ShelfNode3/ItemImage/CntText"), "0");
    EXPECT_EQ(f.t.W("ShelfNode2/ItemImage").sprite, "Others/NoneImage");
    EXPECT_EQ(f.t.W("ShelfNode3/ItemImage").sprite, "Item/005");
    // Shelves are numbered from 0, so four of them end at ShelfNode3.
    EXPECT_EQ(f.t.W("ContentPanel").FindPath("ShelfNode4"), nullptr);
    EXPECT_TRUE(f.t.W("BtnLevelup").ShownInTree());
    EXPECT_FALSE(f.t.W("DbSort").ShownInTree());
    EXPECT_EQ(f.t.Data().money, 250'000);
    const std::int64_t opened = f.t.clock.NowTicks();
    f.t.Do("tap Button1");
    f.t.Do("expect-scene Guild_Home");
    // The moment the shop was left, made durable.
    const std::int64_t left = stored_timestamp::Decode(f.t.Prefs().GetString("GuildShopDate", "")).value_or(0);
    // The clock moves on while commands run, so the stored moment is checked against a range and
    // not one value. A missing or unreadable moment decodes to 0 and fails here.
    EXPECT_GT(left, opened);
    EXPECT_LE(left, f.t.clock.NowTicks());
    EXPECT_GE(f.t.Prefs().SaveCount(), 2);
}

TEST(GuildShopScreen, ThreeHoursAwaySellEverythingAndReportIt) {
    ShopFixture f;
    // Three hours are enough to sell all 80 pieces.
    f.LastVisitMinutesAgo(180);
    f.Open();
    ASSERT_TRUE(f.t.W("SalePanel").shown);
    EXPECT_EQ(f.Text("SalePanel/Window/MsgTitle"), "Items were sold.");
    // 30 herbs at 10 and 50 potions at 50: 300 + 2,500 = 2,800. The Elixir shelf had nothing to
    // sell and is not listed.
    EXPECT_EQ(f.Text("SalePanel/Window/Price"), "2,800");
    EXPECT_EQ(f.Text("SalePanel/Window/ItemText/Text"), "Healing herb × 30\nHealing potion × 50\n");
    EXPECT_EQ(f.t.Save().GetInt("money", 0), 252'800);
    EXPECT_EQ(f.Text("StatePanel/MoneyPanel/MoneyText"), "252,800");
    EXPECT_EQ(f.Saved("ShopItemCnt"), (List{0, 0, 0, 0}));
    // Selling out empties the counts but not the item numbers, which is what lets a shelf be
    // replenished later.
    EXPECT_EQ(f.Saved("ShopItemList"), (List{1, 2, 0, 5}));
    EXPECT_EQ(f.Sounds("se_coin"), 1);
    EXPECT_EQ(f.Text("ShelfNode1/ItemImage/CntText"), "0");
    f.t.Do("tap SalePanel/Window/BtnClose");
    EXPECT_FALSE(f.t.W("SalePanel").shown);
    // Time on the screen counts for nothing: pausing stores the moment.
    f.t.clock.AdvanceSeconds(600);
    const std::int64_t paused = f.t.clock.NowTicks();
    f.t.Do("pause");
    const std::int64_t stored = stored_timestamp::Decode(f.t.Prefs().GetString("GuildShopDate", "")).value_or(0);
    // The stored moment must not be earlier than the pause, or the ten minutes spent on the screen
    // would count as time away.
    EXPECT_GE(stored, paused);
    EXPECT_LE(stored, f.t.clock.NowTicks());
    f.t.Do("resume");
    // Opening again at once sells nothing more.
    f.Open();
    EXPECT_FALSE(f.t.W("SalePanel").shown);
    EXPECT_EQ(f.t.Save().GetInt("money", 0), 252'800);
}

TEST(GuildShopScreen, PlacingWithTheCountButtonsAndTheNumberField) {
    ShopFixture f;
    f.Open();
    f.t.Do("tap ShelfNode2");
    EXPECT_EQ(f.Text("ListTitle"), "Please select the item to sell.");
    EXPECT_TRUE(f.t.W("DbSort").ShownInTree());
    EXPECT_FALSE(f.t.W("BtnReplenish").ShownInTree());
    // Items on other shelves are not offered.
    EXPECT_EQ(f.t.W("ShopList").FindPath("ItemNode001"), nullptr);
    EXPECT_EQ(f.t.W("ShopList").FindPath("ItemNode002"), nullptr);
    EXPECT_EQ(f.Text("ItemNode016/NameText"), "Iron");
    EXPECT_EQ(f.Text("ItemNode016/ItemImage/CntText"), "12");
    f.t.Do("tap ItemNode016");
    ASSERT_TRUE(f.t.W("ConfPanel").shown);
    EXPECT_EQ(f.Text("ConfPanel/Window/TitleText"), "- Place the items on the shelf -");
    EXPECT_EQ(f.Text("ConfPanel/Window/MsgText"), "How many items will you place ?");
    EXPECT_EQ(f.Text("ConfPanel/Window/Name"), "Iron");
    EXPECT_EQ(f.Text("ConfPanel/Window/Price"), "10");
    struct Step {
        const char* command;
        const char* count;
        const char* stock;
    } steps[] = {
        {"", "1", "11"},           {"tap BtnMinus", "1", "11"}, {"tap BtnPlus", "2", "10"},
        {"tap BtnMax", "12", "0"}, {"tap BtnPlus", "12", "0"},  {"tap BtnMinus", "11", "1"},
        {"enter 0", "1", "11"},    {"enter 5", "5", "7"},       {"enter abc", "5", "7"},
        {"enter 99", "12", "0"},   {"enter 4", "4", "8"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.command);
        const std::string command = s.command;
        if (command.rfind("enter ", 0) == 0) {
            f.Enter(command.substr(6));
            if (f.t.W("InputPanel").shown) f.t.Do("tap BtnInputClose");
        } else if (!command.empty()) {
            f.t.Do(command);
        }
        EXPECT_EQ(f.Count(), s.count);
        EXPECT_EQ(f.Text("ConfPanel/Window/Icon/Text"), s.stock);
    }
    f.t.Do("tap ConfPanel/Window/BtnYes");
    EXPECT_FALSE(f.t.W("ConfPanel").shown);
    EXPECT_EQ(f.Text("ListTitle"), "Please select a shelf.");
    EXPECT_EQ(f.Text("ShelfNode2/NameText"), "Iron");
    EXPECT_EQ(f.Text("ShelfNode2/ItemImage/CntText"), "4");
    EXPECT_EQ(f.Saved("ShopItemList"), (List{1, 2, 16, 5}));
    EXPECT_EQ(f.Saved("ShopItemCnt"), (List{30, 50, 4, 0}));
    EXPECT_EQ(f.Saved("ItemList")[16], 8);
}

// The number entry opens over the dialog with the count in it. Text with no
// number, or one past 32 bits, changes nothing and keeps it open; the field
// keeps only the digits typed.
TEST(GuildShopScreen, TheNumberEntryRefusesTextWithoutAWholeNumber) {
    ShopFixture f;
    f.Open();
    f.t.Do("tap ShelfNode2");
    f.t.Do("tap ItemNode016");
    // Moves the count off its opening value, so that an unchanged 2 below cannot be mistaken for a
    // dialog reset to 1.
    f.t.Do("tap BtnPlus");
    ASSERT_EQ(f.Count(), "2");
    EXPECT_FALSE(f.t.W("InputPanel").shown);
    f.t.Do("tap BtnCnt");
    ASSERT_TRUE(f.t.W("InputPanel").shown);
    EXPECT_EQ(f.Text("InputPanel/Window/InputTitle"), "Please enter a numeric value.");
    EXPECT_EQ(f.Text("InputPanel/Window/BtnInputOk/Text"), "OK");
    EXPECT_EQ(f.Text("InputPanel/Window/BtnInputClose/Text"), "Close");
    EXPECT_EQ(f.Text("InputPanel/Window/CntInput"), "2");
    f.t.Do("tap BtnInputClose");
    EXPECT_FALSE(f.t.W("InputPanel").shown);
    EXPECT_TRUE(f.t.W("ConfPanel").shown);
    // 2147483648 is one more than a signed 32-bit number can hold, the first value refused for its
    // size.
    for (const char* junk : {"abc", "", "2147483648", "99999999999"}) {
        SCOPED_TRACE(junk);
        f.Enter(junk);
        EXPECT_TRUE(f.t.W("InputPanel").shown);
        EXPECT_EQ(f.Count(), "2");
        EXPECT_EQ(f.Text("ConfPanel/Window/Icon/Text"), "10");
        f.t.Do("tap BtnInputClose");
    }
    f.Enter("2147483647");  // the largest 32-bit number: the whole 12
    EXPECT_FALSE(f.t.W("InputPanel").shown);
    EXPECT_EQ(f.Count(), "12");
    EXPECT_EQ(f.Text("ConfPanel/Window/Icon/Text"), "0");
    f.t.Do("tap BtnCnt");
    f.t.Do("type CntInput -7x");
    EXPECT_EQ(f.Text("InputPanel/Window/CntInput"), "7");
    f.t.Do("tap BtnInputOk");
    EXPECT_EQ(f.Count(), "7");
    EXPECT_EQ(f.Text("ConfPanel/Window/Icon/Text"), "5");
    f.t.Do("tap ConfPanel/Window/BtnYes");
    // The count typed last is the one placed: 7 on the shelf and 12 − 7 = 5 in stock.
    EXPECT_EQ(f.Saved("ShopItemCnt"), (List{30, 50, 7, 0}));
    EXPECT_EQ(f.Saved("ItemList")[16], 5);
}

TEST(GuildShopScreen, ASoldOutShelfOpensAtOnePieceAndClosingPlacesNothing) {
    ShopFixture f;
    f.Open();
    f.t.Do("tap ShelfNode3");
    // The Elixir already belongs to this shelf, so it is offered here, unlike items that stand on
    // other shelves.
    f.t.Do("tap ItemNode005");
    EXPECT_EQ(f.Count(), "1");
    // Two Elixirs are in stock and the dialog counts one as placed, so one is left. The figure is
    // only a preview: BtnNo closes the dialog and nothing is saved.
    EXPECT_EQ(f.Text("ConfPanel/Window/Icon/Text"), "1");
    f.t.Do("tap ConfPanel/Window/BtnNo");
    EXPECT_FALSE(f.t.W("ConfPanel").shown);
    EXPECT_EQ(f.Saved("ShopItemCnt"), (List{30, 50, 0, 0}));
}

// 99,990 herbs on the first shelf and 40 in stock: the dialog's total stops
// at 99,999, but the 31 pieces past it stay in stock, and the stock figure
// says so (40 before anything moves, 31 once the shelf is full).
TEST(GuildShopScreen, TheStockFigureCountsThePiecesPastTheShelfCap) {
    ShopFixture f;
    f.t.Save().SetIntList("ShopItemCnt", {99'990, 50, 0, 0});
    f.Open();
    f.t.Do("tap ShelfNode0");
    f.t.Do("tap ItemNode001");
    // For an item already on the shelf the count is the shelf's whole total, so the dialog opens
    // at 99,990 and no piece has moved yet.
    EXPECT_EQ(f.Count(), "99990");
    EXPECT_EQ(f.Text("ConfPanel/Window/Icon/Text"), "40");
    f.t.Do("tap BtnMax");
    // The total would be 99,990 + 40 = 100,030. Only 9 pieces fit under 99,999, and 40 − 9 = 31
    // remain.
    EXPECT_EQ(f.Count(), "99999");
    EXPECT_EQ(f.Text("ConfPanel/Window/Icon/Text"), "31");
    f.t.Do("tap ConfPanel/Window/BtnYes");
    EXPECT_EQ(f.Saved("ShopItemCnt"), (List{99'999, 50, 0, 0}));
    EXPECT_EQ(f.Saved("ItemList")[1], 31);
}

TEST(GuildShopScreen, ClearingAShelfAndReplenishingTheRest) {
    ShopFixture f;
    f.Open();
    f.t.Do("tap ShelfNode0");
    // EmptyNode is the row of the item list that clears the shelf instead of filling it.
    f.t.Do("tap EmptyNode");
    EXPECT_EQ(f.Text("ShelfNode0/NameText"), "Empty");
    // The 30 herbs from the shelf return to the 40 in stock.
    EXPECT_EQ(f.Saved("ItemList")[1], 70);
    f.t.Do("tap BtnReplenish");
    EXPECT_EQ(f.Text("ShelfNode1/ItemImage/CntText"), "110");
    EXPECT_EQ(f.Text("ShelfNode3/ItemImage/CntText"), "2");
    // Replenishing moves the whole stock of an item onto its shelf: 50 + 60 potions, and 0 + 2 on
    // the sold-out Elixir shelf. The cleared shelf has no item any more, so the 70 herbs stay in
    // stock.
    EXPECT_EQ(f.Saved("ShopItemCnt"), (List{0, 110, 0, 2}));
    EXPECT_EQ(f.Saved("ItemList")[2], 0);
    EXPECT_EQ(f.Saved("ItemList")[5], 0);
    EXPECT_EQ(f.Saved("ItemList")[1], 70);
    EXPECT_EQ(f.Sounds("se_replenish"), 1);
}

TEST(GuildShopScreen, AddingShelvesNeedsTheMoneyAndEndsAtLevelFive) {
    ShopFixture f;
    // One gold short of the 100,000 that two more shelves cost.
    f.t.Save().SetInt("money", 99'999);
    f.Open();
    f.t.Do("tap BtnLevelup");
    EXPECT_EQ(f.Text("LevelConfPanel/Window/MsgText"), "Do you want to add shelves? 4→6");
    EXPECT_EQ(f.Text("LevelConfPanel/Window/Price"), "100,000");
    EXPECT_EQ(f.t.W("LevelConfPanel/Window/Price").color, colors::Red);
    f.t.Do("tap LevelConfPanel/Window/BtnYes");
    // A refused purchase leaves the panel open and the level as it was, so the test has to close
    // it itself.
    EXPECT_TRUE(f.t.W("LevelConfPanel").shown);
    EXPECT_EQ(f.t.Save().GetInt("GuildShopLevel", 0), 2);
    f.t.Do("tap LevelConfPanel/Window/BtnNo");

    // The loaded data and the save get the same values, so the form reopens at level 4 with enough
    // gold whichever of the two is read.
    f.t.Data().money = 200'000;
    f.t.Data().GuildShopLevel = 4;
    f.t.Do("save GuildShopLevel 4");
    f.t.Do("save money 200000");
    f.Open();
    f.t.Do("tap BtnLevelup");
    EXPECT_EQ(f.t.W("LevelConfPanel/Window/Price").color, colors::White);
    f.t.Do("tap LevelConfPanel/Window/BtnYes");
    EXPECT_FALSE(f.t.W("LevelConfPanel").shown);
    EXPECT_EQ(f.t.Save().GetInt("money", 0), 100'000);
    EXPECT_EQ(f.t.Save().GetInt("GuildShopLevel", 0), 5);
    // Each level has two shelves more than the one before: 4 at level 2, 10 at level 5. The stored
    // lists grow with it, and the button goes because there is no further level.
    EXPECT_EQ(f.Saved("ShopItemList").size(), 10u);
    EXPECT_EQ(f.Text("ShelfNode9/NameText"), "Empty");
    EXPECT_FALSE(f.t.W("BtnLevelup").ShownInTree());
    // Only the purchase that went through plays the coin; the refused one at the start was silent.
    EXPECT_EQ(f.Sounds("se_coin"), 1);
}

TEST(GuildShopScreen, SortingTheItemListIsKeptInThePreferences) {
    ShopFixture f;
    f.Open();
    f.t.Do("tap ShelfNode2");
    // Reads the row names in the order they stand in the list, so each check covers both which
    // items are offered and how they are sorted.
    auto order = [&f] {
        std::vector<std::string> names;
        for (auto& row : f.t.W("ShopList").Content()->children) names.push_back(row->name);
        return names;
    };
    // Herbs, potions and Elixirs stand on other shelves, which leaves items 3 and 16. EmptyNode
    // stays first in each of the orders checked here.
    EXPECT_EQ(order(), (std::vector<std::string>{"EmptyNode", "ItemNode003", "ItemNode016"}));
    EXPECT_EQ(f.t.W("BtnSort/Icon").sprite, "Icon/ArrowT");
    f.t.Do("select DbSort 1");  // price: iron 10, super healing potion 160
    EXPECT_EQ(order(), (std::vector<std::string>{"EmptyNode", "ItemNode016", "ItemNode003"}));
    // Turns the direction round while the sort key stays on price, so 160 now comes before 10.
    f.t.Do("tap BtnSort");
    EXPECT_EQ(f.t.W("BtnSort/Icon").sprite, "Icon/ArrowB");
    EXPECT_EQ(order(), (std::vector<std::string>{"EmptyNode", "ItemNode003", "ItemNode016"}));
    // Direction and key are stored apart: 1 for the reversed direction and 1 for the entry chosen
    // in the sort box.
    EXPECT_EQ(f.t.Prefs().GetInt("shopSortFlg", -1), 1);
    EXPECT_EQ(f.t.Prefs().GetInt("shopSortNo", -1), 1);
}

TEST(GuildShopScreen, JapaneseTexts) {
    ShopFixture f("Japanese");
    // One hour away is enough to sell both filled shelves, so the sale panel has a report to show.
    f.LastVisitMinutesAgo(60);
    f.Open();
    EXPECT_EQ(f.Text("PlaceTitle/Text"), "ギルド商店");
    EXPECT_EQ(f.Text("ListTitle"), "棚を選択してください。");
    EXPECT_EQ(f.Text("SalePanel/Window/MsgTitle"), "アイテムが販売できました。");
    EXPECT_EQ(f.Text("SalePanel/Window/ItemText/Text"), "薬草 × 30\n回復剤 × 50\n");
    EXPECT_EQ(f.Text("BtnReplenish/Text"), "補充する");
    EXPECT_EQ(f.Text("BtnLevelup/Text"), "棚の増築");
    EXPECT_EQ(f.Text("ShelfNode2/NameText"), "空き");
    f.t.Do("tap ShelfNode2");
    EXPECT_EQ(f.Text("ListTitle"), "販売するアイテムを選択してください。");
    // The third entry of the sort box; its texts follow the language too.
    EXPECT_EQ(f.t.W("DbSort").options[2], "所持数順");
    f.t.Do("tap ItemNode016");
    EXPECT_EQ(f.Text("ConfPanel/Window/TitleText"), "- 棚にアイテムを陳列する -");
    EXPECT_EQ(f.Text("ConfPanel/Window/BtnYes/Text"), "陳列する");
    EXPECT_EQ(f.Text("ConfPanel/Window/BtnNo/Text"), "しない");
    f.t.Do("tap BtnCnt");
    EXPECT_EQ(f.Text("InputPanel/Window/InputTitle"), "数値を入力してください。");
    EXPECT_EQ(f.Text("InputPanel/Window/BtnInputOk/Text"), "決定");
    EXPECT_EQ(f.Text("InputPanel/Window/BtnInputClose/Text"), "とじる");
    // The panels are closed from the top down, number entry before dialog. BtnBack then leads from
    // the item list to the shelves, where the button for adding shelves is shown again.
    f.t.Do("tap BtnInputClose");
    f.t.Do("tap ConfPanel/Window/BtnNo");
    f.t.Do("tap BtnBack");
    f.t.Do("tap BtnLevelup");
    EXPECT_EQ(f.Text("LevelConfPanel/Window/TitleText"), "- 棚の増築 -");
    EXPECT_EQ(f.Text("LevelConfPanel/Window/MsgText"), "棚を増築しますか？ 4→6");
}

}  // namespace
