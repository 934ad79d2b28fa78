// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "shops/build/ShopBuildController.h"
#include "tests/shops/ShopScreenFixture.h"

namespace {

TEST(ShopBuildScreen, RowsOfAYoungGuild) {
    ShopScreen t;
    // 10 lies between two thresholds: the training room (6) is open and the guild store (11) is
    // still masked.
    t.Data().QuestListMax = 10;
    t.Open("ShopBuildForm");
    EXPECT_EQ(t.W("PlaceTitle/Text").text, "Building shop");
    EXPECT_EQ(t.W("BuildNode1/Name").text, "Guild dormitory Lv2");
    EXPECT_EQ(t.W("BuildNode1/Info").text, "Extension of guild dormitory. Max 2→4");
    EXPECT_EQ(t.W("BuildNode1/Price").text, "3,000");
    EXPECT_EQ(t.W("BuildNode2/Name").text, "Blacksmith Lv4");
    EXPECT_EQ(t.W("BuildNode2/Price").text, "16,000");
    EXPECT_FALSE(t.W("BuildNode3/Mask").shown);
    EXPECT_TRUE(t.W("BuildNode4/Mask").shown) << "the guild store waits for the 11th quest";
    EXPECT_EQ(t.W("BuildNode5/Price").text, "1,000,000");
    EXPECT_FALSE(t.W("ConfPanel").shown);
}

TEST(ShopBuildScreen, BuildTheDormitoryWithExactlyItsPrice) {
    ShopScreen t;
    t.Data().money = 3'000;
    t.Open("ShopBuildForm");
    auto& s = t.Screen<ShopBuildController>();
    t.Do("tap BuildNode1");
    EXPECT_TRUE(t.W("ConfPanel").shown);
    EXPECT_EQ(t.W("ConfPanel/Window/TitleText").text, "- Guild dormitory Lv2 -");
    EXPECT_EQ(t.W("ConfPanel/Window/Price").text, "3,000");
    // Money equal to the price counts as enough, so the price is white and not red.
    EXPECT_EQ(t.W("ConfPanel/Window/Price").color, colors::White);
    t.Do("tap BtnYes");
    EXPECT_FALSE(t.W("ConfPanel").shown);
    EXPECT_EQ(t.Save().GetInt("DormitoryLevel", 0), 2);
    EXPECT_EQ(t.Save().GetInt("Max_Member", 0), 4);
    EXPECT_EQ(t.W("MoneyText").text, "0");
    // After the purchase the row is redrawn for the next step, Lv3 at 8,000.
    EXPECT_EQ(t.W("BuildNode1/Name").text, "Guild dormitory Lv3");
    EXPECT_EQ(t.W("BuildNode1/Price").text, "8,000");
    EXPECT_EQ(t.Sounds(ShopBuildController::kPurchaseSound), 1);
    // Closing the panel does not reset the selection: row and price keep the values of the
    // finished purchase.
    EXPECT_EQ(s.SelectBuild, 1);
    EXPECT_EQ(s.SelectPrice, 3'000);
}

// With 15,999 against 16,000 the panel still opens, but Yes neither buys nor closes it. The user
// leaves with No.
TEST(ShopBuildScreen, TooLittleMoneyShowsRedAndBuysNothing) {
    ShopScreen t;
    t.Data().money = 15'999;
    t.Open("ShopBuildForm");
    t.Do("tap BuildNode2");
    EXPECT_EQ(t.W("ConfPanel/Window/Price").color, colors::Red);
    t.Do("tap BtnYes");
    EXPECT_TRUE(t.W("ConfPanel").shown);
    EXPECT_EQ(t.Data().BlacksmithLevel, 3);
    EXPECT_EQ(t.W("MoneyText").text, "15,999");
    t.Do("tap BtnNo");
    EXPECT_FALSE(t.W("ConfPanel").shown);
}

TEST(ShopBuildScreen, LockedRowDoesNotOpen) {
    ShopScreen t;
    t.Data().money = 1'000'000;
    t.Data().QuestListMax = 18;
    t.Open("ShopBuildForm");
    // Calls the handler directly, so the lock is tested in the handler itself and not just in what
    // can be tapped. 18 is one below the statue's 19, and SelectBuild stays 0.
    t.Screen<ShopBuildController>().BtnBuildSelect(5);
    EXPECT_FALSE(t.W("ConfPanel").shown);
    EXPECT_EQ(t.Screen<ShopBuildController>().SelectBuild, 0);
}

// Going from 9 to 10 ends the row, so it is hidden instead of redrawn with a next level. 2,600,000
// less 2,580,000 leaves 20,000.
TEST(ShopBuildScreen, TheLastDormitoryLevelRemovesTheRow) {
    ShopScreen t;
    t.Data().money = 2'600'000;
    t.Data().DormitoryLevel = 9;
    t.Open("ShopBuildForm");
    EXPECT_EQ(t.W("BuildNode1/Info").text, "Extension of guild dormitory. Max 27→32");
    t.Do("tap BuildNode1");
    t.Do("tap BtnYes");
    EXPECT_FALSE(t.W("BuildNode1").shown);
    EXPECT_EQ(t.Data().Max_Member, 32);
    EXPECT_EQ(t.W("MoneyText").text, "20,000");
}

// The last building bought leaves a list that says everything stands.
TEST(ShopBuildScreen, EverythingBuiltSaysSo) {
    for (const char* language : {"English", "Japanese"}) {
        ShopScreen t(language);
        t.Data().money = 2'600'000;
        t.Data().DormitoryLevel = 9;
        t.Data().BlacksmithLevel = 10;
        t.Data().TrainingRoom = t.Data().GuildShopLevel = t.Data().LuckyStatue = 1;
        t.Open("ShopBuildForm");
        EXPECT_FALSE(t.W("AllBuiltText").shown);
        t.Do("tap BuildNode1");
        t.Do("tap BtnYes");
        EXPECT_TRUE(t.W("AllBuiltText").shown) << language;
        EXPECT_EQ(t.W("AllBuiltText").text, std::string(language) == "English" ? "Everything is built." : "すべて建築済みです。");
    }
}

// Follows a purchase to another screen: the guild home must show the training button and the
// notice queued by the purchase.
TEST(ShopBuildScreen, TheTrainingRoomAppearsOnTheGuildHome) {
    ShopScreen t;
    t.Data().money = 150'000;
    // The lowest value that unlocks the training room.
    t.Data().QuestListMax = 6;
    t.Open("ShopBuildForm");
    t.Do("tap BuildNode3");
    t.Do("tap BtnYes");
    EXPECT_FALSE(t.W("BuildNode3").shown);
    t.Do("tap Button1");
    t.Do("expect-scene Guild_Home");
    EXPECT_TRUE(t.W("BtnTraining").ShownInTree());
    t.Do("expect A training room has been added to");
}

TEST(ShopBuildScreen, JapaneseTexts) {
    ShopScreen t("Japanese");
    t.Data().money = 10;
    t.Open("ShopBuildForm");
    EXPECT_EQ(t.W("PlaceTitle/Text").text, "建築屋");
    EXPECT_EQ(t.W("BuildNode1/Info").text, "ギルド宿舎を増築します。最大2名→4名");
    // Row 4 is locked, so its tap opens nothing. Row 2 is open, and its confirmation appears
    // although 10 is far below the price.
    t.Do("tap BuildNode4");
    EXPECT_FALSE(t.W("ConfPanel").shown);
    t.Do("tap BuildNode2");
    EXPECT_EQ(t.W("ConfPanel/Window/TitleText").text, "鍛冶屋の増築 Lv4");
    EXPECT_EQ(t.W("BtnYes/Text").text, "購入する");
    EXPECT_EQ(t.W("BtnNo/Text").text, "しない");
}

}  // namespace
