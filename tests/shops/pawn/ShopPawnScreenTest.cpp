// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "shops/pawn/ShopPawnController.h"
#include "tests/shops/ShopScreenFixture.h"

namespace {

struct Pawn : ShopScreen {
    explicit Pawn(const std::string& language = "English") : ShopScreen(language) {
        Data().ItemList[5] = 3;    // a potion: never bought here
        Data().ItemList[30] = 2;   // Apple, 2 G
        Data().ItemList[31] = 4;   // Green gummi, 3 G
        Data().ItemList[115] = 1;  // God's pants, 9,999 G
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> names;
        for (auto& c : W("PawnList").Content()->children) names.push_back(c->name);
        return names;
    }
    bool Ticked(const char* row) { return W(std::string(row) + "/BoxImage/CheckImage").shown; }
    ShopPawnController& Shop() { return Screen<ShopPawnController>(); }
};

using Names = std::vector<std::string>;

TEST(ShopPawnScreen, ListsOnlyCollectiblesInTheRememberedOrder) {
    Pawn t;
    t.Open("ShopPawnForm");
    EXPECT_EQ(t.Rows(), (Names{"PawnNode030", "PawnNode031", "PawnNode115"}));
    EXPECT_EQ(t.W("PawnNode031/NameText").text, "Green gummi");
    EXPECT_EQ(t.W("PawnNode031/ItemImage/CntText").text, "4");
    EXPECT_EQ(t.W("PawnNode115/PriceText").text, "9,999");
    EXPECT_EQ(t.W("PawnNode115/ItemImage").sprite, "Item/115");
    EXPECT_EQ(t.W("BtnSortFlg/Icon").sprite, "Icon/ArrowT");

    // The preferences are set before opening, so this shows that the screen reads them: sort 1
    // with flag 1 lists the highest price first.
    Pawn again;
    again.Prefs().SetInt("pawnSortNo", 1);
    again.Prefs().SetInt("pawnSortFlg", 1);
    again.Open("ShopPawnForm");
    EXPECT_EQ(again.Rows(), (Names{"PawnNode115", "PawnNode031", "PawnNode030"}));
    EXPECT_EQ(again.W("DbSort").selected, 1);
    EXPECT_EQ(again.W("BtnSortFlg/Icon").sprite, "Icon/ArrowB");
}

TEST(ShopPawnScreen, TicksSurviveASortChange) {
    Pawn t;
    t.Open("ShopPawnForm");
    t.Do("tap PawnNode031");
    t.Do("tap PawnNode115");
    // Each tap is stored at once, which is what lets the ticks survive the rebuilt rows below.
    EXPECT_EQ(t.Prefs().GetString("pawnCheckList", ""), "I031I115");
    t.Do("select DbSort 2");
    EXPECT_EQ(t.Prefs().GetInt("pawnSortNo", -1), 2);
    // By count: 115 (1), 30 (2), 31 (4).
    EXPECT_EQ(t.Rows(), (Names{"PawnNode115", "PawnNode030", "PawnNode031"}));
    t.Do("tap BtnSortFlg");
    EXPECT_EQ(t.Prefs().GetInt("pawnSortFlg", -1), 1);
    EXPECT_EQ(t.Rows(), (Names{"PawnNode031", "PawnNode030", "PawnNode115"}));
    EXPECT_TRUE(t.Ticked("PawnNode031"));
    EXPECT_TRUE(t.Ticked("PawnNode115"));
    EXPECT_FALSE(t.Ticked("PawnNode030"));
    t.Do("tap PawnNode031");
    EXPECT_FALSE(t.Ticked("PawnNode031"));
    EXPECT_EQ(t.Prefs().GetString("pawnCheckList", ""), "I115");
}

TEST(ShopPawnScreen, SaleOfTheTickedItems) {
    Pawn t;
    t.Data().money = 500;
    t.Open("ShopPawnForm");
    t.Do("tap PawnNode031");
    t.Do("tap PawnNode115");
    t.Do("tap BtnSell");
    // The count is of pieces, not rows: 4 gummies and 1 pair of pants. The price is 4 × 3 + 9,999.
    EXPECT_EQ(t.W("ConfPanel/Window/ItemCnt").text, "Item count : 5");
    EXPECT_EQ(t.W("ConfPanel/Window/Price").text, "10,011");
    t.Do("tap BtnYes");
    EXPECT_FALSE(t.W("ConfPanel").shown);
    EXPECT_EQ(t.Save().GetInt("money", 0), 10'511);
    EXPECT_EQ(t.W("MoneyText").text, "10,511");
    EXPECT_EQ(t.Rows(), (Names{"PawnNode030"}));
    EXPECT_EQ(t.Sounds(ShopPawnController::kSaleSound), 1);
    EXPECT_EQ(t.Prefs().GetString("pawnCheckList", ""), "I031I115") << "the ticks stay";
}

TEST(ShopPawnScreen, ASaleOfNothingDoesNothing) {
    Pawn t("Japanese");
    t.Data().money = 500;
    t.Open("ShopPawnForm");
    t.Do("tap BtnSell");
    EXPECT_EQ(t.W("ConfPanel/Window/ItemCnt").text, "売却アイテム数：0");
    EXPECT_EQ(t.W("ConfPanel/Window/Price").text, "0");
    // With no ticks there is nothing to sell, so BtnYes leaves the panel open, writes no money and
    // plays no sound. BtnNo is what closes it.
    t.Do("tap BtnYes");
    EXPECT_TRUE(t.W("ConfPanel").shown);
    EXPECT_FALSE(t.Save().Has("money"));
    EXPECT_EQ(t.Sounds(ShopPawnController::kSaleSound), 0);
    t.Do("tap BtnNo");
    EXPECT_FALSE(t.W("ConfPanel").shown);
}

TEST(ShopPawnScreen, TicksAreKeptAcrossVisitsAndComeBackWithTheItem) {
    Pawn t;
    t.Open("ShopPawnForm");
    t.Do("tap PawnNode115");
    t.Do("tap BtnSell");
    t.Do("tap BtnYes");
    // Taken after the sale, so that a higher count below comes from leaving the shop and not from
    // the taps before.
    const int saves = t.Prefs().SaveCount();
    t.Do("back");
    t.Do("expect-scene ShopForm");
    EXPECT_GT(t.Prefs().SaveCount(), saves) << "leaving makes the ticks durable";
    // The stock comes back without a new tick. The row is ticked on return because the stored
    // string still names item 115.
    t.Data().ItemList[115] = 2;  // found again on a quest
    t.Do("tap ShopNode4");
    t.Do("expect-scene ShopPawnForm");
    EXPECT_TRUE(t.Ticked("PawnNode115"));
}

}  // namespace
