// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/StoredTimestamp.h"
#include "shops/general/ShopGeneralController.h"
#include "tests/shops/ShopScreenFixture.h"

namespace {

// A minute in the clock's ticks, 64 bits wide so that spans of many hours fit.
constexpr std::int64_t kMinute = 60 * ticks::kPerSecond;

// A fixed starting moment makes the stock on opening depend only on the minutes a test chooses.
struct General : ShopScreen {
    explicit General(const std::string& language = "English") : ShopScreen(language) {
        clock.Set(ticks::FromCivil(2026, 4, 1, 9, 0, 0));
    }
    // The stock as the shop left it `minutesAgo` minutes ago.
    void LeftAgo(std::int32_t stock, int minutesAgo) {
        // Both values have to be in place before the form opens, because the refill is worked out
        // from the two together.
        Prefs().SetInt("FoodStock", stock);
        Prefs().SetString("GeneralFoodDate", stored_timestamp::Encode(clock.NowTicks() - minutesAgo * kMinute));
    }
    ShopGeneralController& Shop() { return Screen<ShopGeneralController>(); }
    // The count as the dialog shows it.
    std::string Count() { return W("ConfPanel/Window/CountPanel/BtnCnt/CntText").text; }
    // Returns the widget rather than its text, since tests read the colour too.
    Widget& Price() { return W("ConfPanel/Window/Price"); }
    // Types `text` into the number entry opened from the dialog's count and presses OK.
    void Enter(const std::string& text) {
        // When the text is refused the entry stays open, and the caller has to close it before
        // going on.
        Do("tap BtnCnt");
        Do("type CntInput " + text);
        Do("tap BtnInputOk");
    }
};

TEST(ShopGeneralScreen, FirstVisitHasThreeHundredFoodUntilLeftOnce) {
    General t;
    t.Open("ShopGeneralForm");
    EXPECT_EQ(t.W("PlaceTitle/Text").text, "General shop");
    EXPECT_EQ(t.W("FoodNode/NameText").text, "Food[Stock:300]");
    EXPECT_EQ(t.W("ItemNode5/PriceText").text, "7,777");
    // Half an hour passes with the form open. If it counted, leaving would store 600 instead of
    // 300.
    t.clock.AdvanceSeconds(30 * 60);
    t.Do("back");
    t.Do("expect-scene ShopForm");
    EXPECT_EQ(t.Prefs().GetInt("FoodStock", -1), 300) << "time inside the shop adds nothing";
    // Now five minutes pass outside, at 10 food a minute: 300 + 50 = 350.
    t.clock.AdvanceSeconds(5 * 60);
    t.Do("tap ShopNode2");
    t.Do("expect-scene ShopGeneralForm");
    EXPECT_EQ(t.W("FoodNode/NameText").text, "Food[Stock:350]");
}

TEST(ShopGeneralScreen, StockAfterTimeAway) {
    // 17 minutes bring 170. 17 hours would bring 10,200, but the stock stops at 10,000. A moment
    // 45 minutes ahead of the clock brings nothing and takes nothing.
    struct Case {
        std::int32_t stock;
        int minutes;
        const char* name;
    } cases[] = {{0, 17, "Food[Stock:170]"}, {0, 17 * 60, "Food[Stock:10000]"}, {0, -45, "Food[Stock:0]"}};
    for (const Case& c : cases) {
        General t;
        t.LeftAgo(c.stock, c.minutes);
        t.Open("ShopGeneralForm");
        EXPECT_EQ(t.W("FoodNode/NameText").text, c.name) << c.minutes;
        // The mask stands for a stock of 0, which in these cases happens only when the moment lies
        // in the future.
        EXPECT_EQ(t.W("FoodNode/Mask").shown, c.minutes < 0) << c.minutes;
    }
}

TEST(ShopGeneralScreen, CountButtonsAndNumberEntryAtTheirEdges) {
    General t;
    // 1,000 gold buys 16 herbs at 60, since 16 × 60 = 960 and a 17th would need 1,020.
    t.Data().money = 1'000;
    t.Open("ShopGeneralForm");
    t.Do("tap ItemNode1");
    EXPECT_EQ(t.W("ConfPanel/Window/MsgTitle").text, "- Healing herb -");
    EXPECT_EQ(t.Count(), "1");
    EXPECT_EQ(t.Price().text, "60");
    // Minus stops at 1, so this press leaves the count as it is.
    t.Do("tap BtnMinus");
    EXPECT_EQ(t.Count(), "1");
    t.Do("tap BtnMax");
    EXPECT_EQ(t.Count(), "16");
    EXPECT_EQ(t.Price().text, "960");
    t.Do("tap BtnPlus");
    EXPECT_EQ(t.Count(), "16");
    t.Do("tap BtnMinus");
    EXPECT_EQ(t.Count(), "15");
    // Minus, max, plus and minus make four; the tap that opened the dialog is not among them.
    EXPECT_EQ(t.Sounds(ShopGeneralController::kClickSound), 4) << "every press clicks, also when nothing changes";

    // The number entry opens over the dialog with the count already in it.
    t.Do("tap BtnCnt");
    EXPECT_TRUE(t.W("InputPanel").shown);
    EXPECT_EQ(t.W("InputPanel/Window/InputTitle").text, "Please enter a numeric value.");
    EXPECT_EQ(t.W("BtnInputOk/Text").text, "OK");
    EXPECT_EQ(t.W("InputPanel/Window/CntInput").text, "15");
    // Closing the entry leaves the dialog under it open with its count untouched.
    t.Do("tap BtnInputClose");
    EXPECT_FALSE(t.W("InputPanel").shown);
    EXPECT_TRUE(t.W("ConfPanel").shown);
    // Text without a number, or one too large for 32 bits, changes nothing
    // and leaves the entry open; 0 gives 1; more than the money buys gives that.
    for (const char* junk : {"abc", "99999999999", ""}) {
        t.Enter(junk);
        EXPECT_TRUE(t.W("InputPanel").shown) << junk;
        EXPECT_EQ(t.Count(), "15") << junk;
        EXPECT_EQ(t.Price().text, "900") << junk;
        // The entry is still open after refused text and has to go before the next round can tap
        // the count again.
        t.Do("tap BtnInputClose");
    }
    t.Enter("0");
    EXPECT_FALSE(t.W("InputPanel").shown);
    EXPECT_EQ(t.Count(), "1");
    EXPECT_EQ(t.Price().text, "60");
    t.Enter("40");
    EXPECT_EQ(t.Count(), "16") << "no more than the money buys";
    EXPECT_EQ(t.Price().text, "960");
    // The field takes digits only: a minus sign or letters are dropped.
    t.Do("tap BtnCnt");
    t.Do("type CntInput -7x");
    EXPECT_EQ(t.W("InputPanel/Window/CntInput").text, "7");
    t.Do("tap BtnInputOk");
    EXPECT_EQ(t.Count(), "7");
    EXPECT_EQ(t.Price().text, "420");
    // Back to the most that 1,000 gold buys, so the purchase below leaves 1,000 − 960 = 40.
    t.Enter("16");

    t.Do("tap BtnYes");
    EXPECT_FALSE(t.W("ConfPanel").shown);
    EXPECT_EQ(t.Save().GetIntList("ItemList", {})[1], 16);
    EXPECT_EQ(t.Save().GetInt("money", 0), 40);
    EXPECT_EQ(t.W("ItemNode1/ItemImage/CntText").text, "16");
    EXPECT_EQ(t.W("MoneyText").text, "40");
    EXPECT_EQ(t.Sounds(ShopGeneralController::kPurchaseSound), 1);
}

TEST(ShopGeneralScreen, BuyingTheWholeStockSellsOutAtOnce) {
    General t;
    t.Data().money = 5'000;
    t.Open("ShopGeneralForm");
    t.Do("tap FoodNode");
    t.Do("tap BtnMax");
    // 5,000 gold would pay for 500; the stock of 300 is the tighter limit.
    EXPECT_EQ(t.Count(), "300");
    EXPECT_EQ(t.Price().text, "3,000");
    t.Do("tap BtnYes");
    EXPECT_TRUE(t.W("FoodNode/Mask").shown);
    EXPECT_EQ(t.W("FoodNode/NameText").text, "Food[Stock:0]");
    // The guild's own 300 food and the 300 bought.
    EXPECT_EQ(t.W("FoodText").text, "600");
    EXPECT_EQ(t.Save().GetInt("food", 0), 600);
    // The call goes past the mask on the row, so the controller itself has to refuse a sold-out
    // item.
    t.Screen<ShopGeneralController>().BtnItemSelect(200);
    EXPECT_FALSE(t.W("ConfPanel").shown);
    t.Do("back");
    t.Do("expect-scene ShopForm");
    EXPECT_EQ(t.Prefs().GetInt("FoodStock", -1), 0);
}

// The stock must reach the preferences on pause and not only when the shop is left, because a
// paused app may be ended without another chance to write.
TEST(ShopGeneralScreen, PausingKeepsTheStockAndItsMoment) {
    General t;
    t.Data().money = 1'000;
    t.Open("ShopGeneralForm");
    t.Do("tap FoodNode");
    t.Enter("10");
    t.Do("tap BtnYes");
    // Taken after the purchase, so a higher count below comes from the pause.
    const int saves = t.Prefs().SaveCount();
    t.Do("pause");
    EXPECT_EQ(t.Prefs().GetInt("FoodStock", -1), 290);
    EXPECT_GT(t.Prefs().SaveCount(), saves);
    t.Do("resume");
    // A kill now loses nothing: 40 minutes later the shop has 290 + 400.
    TestGame later;
    // Only the preferences carry over, as a new start would find them. The second game is a bare
    // TestGame without this fixture, so its clock, language and event name are set here by hand.
    later.Prefs().Raw() = t.Prefs().Raw();
    later.clock.Set(t.clock.NowTicks() + 40 * kMinute);
    later.Data().Load("English");
    later.Data().eventName = "";
    later.Open("ShopGeneralForm");
    EXPECT_EQ(later.W("FoodNode/NameText").text, "Food[Stock:690]");
}

TEST(ShopGeneralScreen, TooDearShowsRedAndAZeroCountBuysNothing) {
    General t;
    t.Data().money = 59;
    t.Open("ShopGeneralForm");
    t.Do("tap ItemNode1");
    EXPECT_EQ(t.Price().color, colors::Red);
    // One herb costs 60 and 59 gold is there, so the purchase is refused and the dialog stays
    // open.
    t.Do("tap BtnYes");
    EXPECT_TRUE(t.W("ConfPanel").shown) << "one herb is not affordable";
    // Max gives 59 / 60 = 0. Buying zero pieces then counts as done: the dialog closes and nothing
    // changes.
    t.Do("tap BtnMax");
    EXPECT_EQ(t.Count(), "0");
    EXPECT_EQ(t.Price().text, "0");
    t.Do("tap BtnYes");
    EXPECT_FALSE(t.W("ConfPanel").shown);
    EXPECT_EQ(t.Data().money, 59);
    EXPECT_EQ(t.Data().ItemList[1], 0);
}

TEST(ShopGeneralScreen, RowsThatDoNotOpen) {
    General t;
    // Enough gold for one piece of anything sold here, so money cannot be what keeps a row closed.
    t.Data().money = 100'000;
    t.Data().QuestListMax = 4;
    t.Data().QuestBossMax = 2;
    t.Data().ItemList[3] = 99'999;
    t.Open("ShopGeneralForm");
    EXPECT_TRUE(t.W("ItemNode6/Mask").shown) << "seeds after the third boss";
    // The three seeds lack the third boss, and item 3 is already held at the limit of 99,999.
    for (int item : {22, 24, 26, 3}) {
        t.Shop().BtnItemSelect(item);
        EXPECT_FALSE(t.W("ConfPanel").shown) << item;
    }
    // The same call does open an item that breaks no rule, which shows that the refusals above
    // come from the rules.
    t.Shop().BtnItemSelect(4);
    EXPECT_TRUE(t.W("ConfPanel").shown);
}

TEST(ShopGeneralScreen, JapaneseTexts) {
    General t("Japanese");
    t.Data().money = 10'000;
    // Both values are needed to uncover the seed row that is tapped below.
    t.Data().QuestBossMax = 3;
    t.Data().QuestListMax = 4;
    t.Open("ShopGeneralForm");
    EXPECT_EQ(t.W("PlaceTitle/Text").text, "雑貨屋");
    EXPECT_EQ(t.W("FoodNode/NameText").text, "食料[在庫:300]");
    t.Do("tap ItemNode6");
    EXPECT_EQ(t.W("ConfPanel/Window/MsgTitle").text, "- 鉱石の種 -");
    // This dialog text keeps its line break, unlike the dialog texts of items 3 and 4 in the rules
    // tests.
    EXPECT_EQ(t.W("ConfPanel/Window/InfoText").text, "鉱山に植える鉱石の種です。\n成長すると様々な金属を入手できます。");
    EXPECT_EQ(t.W("ConfPanel/Window/BuyText").text, "いくつ購入しますか？");
    t.Do("tap BtnCnt");
    EXPECT_EQ(t.W("InputPanel/Window/InputTitle").text, "数値を入力してください。");
    EXPECT_EQ(t.W("BtnInputOk/Text").text, "決定");
}

}  // namespace
