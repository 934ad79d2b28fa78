// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/StoredTimestamp.h"
#include "shops/exchange/ShopExchangeController.h"
#include "tests/shops/ShopScreenFixture.h"

namespace {

// One minute in clock ticks, the unit that NowTicks returns.
constexpr std::int64_t kMinute = 60 * ticks::kPerSecond;

// The clock starts at a fixed moment, so the time away depends only on what a test stores.
struct Exchange : ShopScreen {
    explicit Exchange(const std::string& language = "English") : ShopScreen(language) {
        clock.Set(ticks::FromCivil(2026, 4, 1, 9, 0, 0));
    }
    // Stores the count and its moment as a pair, because the stock on opening needs both. A
    // negative `minutesAgo` puts the moment in the future.
    void LeftAgo(std::int32_t packs, int minutesAgo) {
        Prefs().SetInt("ExFoodStock", packs);
        Prefs().SetString("ExchangeFoodDate", stored_timestamp::Encode(clock.NowTicks() - minutesAgo * kMinute));
    }
    ShopExchangeController& Shop() { return Screen<ShopExchangeController>(); }
    // The count as the dialog shows it.
    std::string Count() { return W("ConfPanel/Window/CountPanel/BtnCnt/CntText").text; }
    // Types `text` into the number entry opened from the dialog's count and presses OK.
    void Enter(const std::string& text) {
        Do("tap BtnCnt");
        Do("type CntInput " + text);
        Do("tap BtnInputOk");
    }
};

TEST(ShopExchangeScreen, PackStockFirstVisitAndAfterTimeAway) {
    Exchange first;
    first.Open("ShopExchangeForm");
    EXPECT_EQ(first.W("PlaceTitle/Text").text, "Exchange shop");
    EXPECT_EQ(first.W("FoodNode/NameText").text, "Food×10[Stock:50]");
    EXPECT_EQ(first.W("FoodNode/PriceText").text, "1");
    // One pack comes back per minute: 20 + 7 = 27. Ten hours would bring 600 but the stock stops
    // at 500, and a moment in the future adds nothing, so 20 stays 20.
    struct Case {
        std::int32_t packs;
        int minutes;
        const char* name;
    } cases[] = {{0, 10 * 60, "Food×10[Stock:500]"}, {20, 7, "Food×10[Stock:27]"}, {20, -30, "Food×10[Stock:20]"}};
    for (const Case& c : cases) {
        Exchange t;
        t.LeftAgo(c.packs, c.minutes);
        t.Open("ShopExchangeForm");
        EXPECT_EQ(t.W("FoodNode/NameText").text, c.name) << c.minutes;
    }
}

TEST(ShopExchangeScreen, ThreePacksForThreeManastones) {
    Exchange t;
    t.Data().mana = 100;
    t.Open("ShopExchangeForm");
    t.Do("tap FoodNode");
    EXPECT_EQ(t.W("ConfPanel/Window/MsgTitle").text, "- Food -");
    EXPECT_EQ(t.W("ConfPanel/Window/Icon/Caption").text, "[10]");
    // The dialog opens with a count of 1, so two presses make 3.
    t.Do("tap BtnPlus");
    t.Do("tap BtnPlus");
    EXPECT_EQ(t.Count(), "3");
    EXPECT_EQ(t.W("ConfPanel/Window/Price").text, "3");
    t.Do("tap BtnYes");
    // Three packs add 30 to the 300 food the guild starts with.
    EXPECT_EQ(t.Save().GetInt("food", 0), 330);
    EXPECT_EQ(t.Save().GetInt("mana", 0), 97);
    EXPECT_EQ(t.W("FoodText").text, "330");
    EXPECT_EQ(t.W("ManaText").text, "97");
    EXPECT_EQ(t.W("FoodNode/NameText").text, "Food×10[Stock:47]");
    t.Do("back");
    t.Do("expect-scene ShopForm");
    // Leaving the shop has written the lowered stock to the preferences, from which the next visit
    // starts.
    EXPECT_EQ(t.Prefs().GetInt("ExFoodStock", -1), 47);
}

TEST(ShopExchangeScreen, FoodNearItsLimit) {
    struct Case {
        std::int32_t food;
        bool opens;
    } cases[] = {{9'999'990, false}, {9'999'989, true}};
    for (const Case& c : cases) {
        Exchange t;
        t.Data().mana = 9'999;
        t.Data().food = c.food;
        t.Open("ShopExchangeForm");
        // Calling the controller bypasses the tap on the row, so the food limit itself has to keep
        // the dialog closed.
        t.Shop().BtnItemSelect(200);
        ASSERT_EQ(t.W("ConfPanel").shown, c.opens) << c.food;
        if (!c.opens) continue;
        t.Do("tap BtnMax");
        EXPECT_EQ(t.Count(), "1");
        // A second pack would need room for 20 food and there is room for 10, so plus leaves the
        // count at 1.
        t.Do("tap BtnPlus");
        EXPECT_EQ(t.Count(), "1");
        t.Do("tap BtnYes");
        EXPECT_EQ(t.Data().food, 9'999'999);
    }
}

TEST(ShopExchangeScreen, LockedRowsAndTheManastoneEdge) {
    Exchange t;
    // 14 is one short of what the reincarnation stone needs. The next three rows are masked for
    // want of the training room, whatever the quests.
    t.Data().QuestListMax = 14;
    t.Data().mana = 49;
    t.Open("ShopExchangeForm");
    EXPECT_TRUE(t.W("ItemNode6/Mask").shown) << "reincarnation stone before the 15th quest";
    for (const char* row : {"ItemNode3", "ItemNode4", "ItemNode5"}) EXPECT_TRUE(t.W(std::string(row) + "/Mask").shown) << row;
    EXPECT_FALSE(t.W("ItemNode2/Mask").shown);
    t.Do("tap ItemNode6");
    EXPECT_FALSE(t.W("ConfPanel").shown);
    t.Do("tap ItemNode3");
    EXPECT_FALSE(t.W("ConfPanel").shown);

    Exchange later;
    later.Data().QuestListMax = 15;
    later.Data().TrainingRoom = 1;
    later.Data().mana = 49;
    later.Open("ShopExchangeForm");
    later.Do("tap ItemNode6");
    // A price above the manastones held does not keep the dialog from opening: it shows one piece
    // at 50 in red, and BtnYes buys nothing while only 49 are there.
    EXPECT_EQ(later.W("ConfPanel/Window/Price").color, colors::Red);
    later.Do("tap BtnYes");
    EXPECT_EQ(later.Data().mana, 49);
    // 3 is a valid number, so the entry closes, but 49 / 50 leaves a maximum of 0 and the count
    // drops to it.
    later.Enter("3");
    EXPECT_EQ(later.Count(), "0");
    EXPECT_FALSE(later.W("InputPanel").shown);
    later.Do("tap BtnNo");
    later.Do("tap ItemNode5");
    later.Do("tap BtnMax");
    EXPECT_EQ(later.Count(), "4");  // 49 / 10
    later.Do("tap BtnYes");
    EXPECT_EQ(later.Save().GetIntList("ItemList", {})[12], 4);
    // Four pieces at 10 each take 40 of the 49.
    EXPECT_EQ(later.Save().GetInt("mana", 0), 9);
    EXPECT_EQ(later.W("ItemNode5/ItemImage/CntText").text, "4");
}

// The language goes in through the fixture's constructor, before the form opens and fills its
// texts.
TEST(ShopExchangeScreen, JapaneseTexts) {
    Exchange t("Japanese");
    t.Open("ShopExchangeForm");
    EXPECT_EQ(t.W("PlaceTitle/Text").text, "交換屋");
    EXPECT_EQ(t.W("FoodNode/NameText").text, "食料×10[在庫:50]");
    t.Do("tap ItemNode1");
    EXPECT_EQ(t.W("ConfPanel/Window/MsgTitle").text, "- 生命の息吹 -");
    EXPECT_EQ(t.W("ConfPanel/Window/InfoText").text, "恵みの森の拡張に必要なアイテムです。");
    EXPECT_EQ(t.W("BtnYes/Text").text, "購入する");
    t.Do("tap BtnCnt");
    EXPECT_EQ(t.W("InputPanel/Window/InputTitle").text, "数値を入力してください。");
    EXPECT_EQ(t.W("BtnInputOk/Text").text, "決定");
    // The entry opens with the dialog's current count already filled in.
    EXPECT_EQ(t.W("InputPanel/Window/CntInput").text, "1");
}

}  // namespace
