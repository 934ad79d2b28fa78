// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "shops/hub/ShopController.h"
#include "tests/shops/ShopScreenFixture.h"

namespace {

TEST(ShopHub, ListsTheSixShopsInBothLanguages) {
    ShopScreen en;
    en.Open("ShopForm");
    EXPECT_EQ(en.W("PlaceTitle/Text").text, "Store");
    EXPECT_EQ(en.W("ShopNode1/Name").text, "Building shop");
    EXPECT_EQ(en.W("ShopNode1/Info").text, "Extension of dormitory,\nconstruction of various facilities.");
    EXPECT_EQ(en.W("ShopNode6/Info").text, "To you who seek further strength ......");
    ShopScreen ja("Japanese");
    ja.Open("ShopForm");
    EXPECT_EQ(ja.W("PlaceTitle/Text").text, "ショップ");
    EXPECT_EQ(ja.W("ShopNode4/Name").text, "質屋");
    EXPECT_EQ(ja.W("ShopNode5/Info").text, "魔石を特別なアイテムに交換できます。");
}

TEST(ShopHub, EachRowLeadsToItsShop) {
    // Ordered by row, so ShopNode1 leads to the first name. The sixth row has a condition and is
    // tested separately.
    const char* scenes[] = {"ShopBuildForm", "ShopGeneralForm", "ShopKajiForm", "ShopPawnForm", "ShopExchangeForm"};
    for (int row = 1; row <= 5; ++row) {
        ShopScreen t;
        t.Open("ShopForm");
        t.Do("tap ShopNode" + std::to_string(row));
        t.Do(std::string("expect-scene ") + scenes[row - 1]);
    }
}

TEST(ShopHub, ReincarnationShopOpensWithTheFifteenthQuest) {
    struct Case {
        int questListMax;
        bool covered;
        const char* after;
    } cases[] = {{14, true, "ShopForm"}, {15, false, "ShopRebornForm"}};
    for (const Case& c : cases) {
        ShopScreen t;
        t.Data().QuestListMax = c.questListMax;
        t.Open("ShopForm");
        EXPECT_EQ(t.W("ShopNode6/Mask").shown, c.covered) << c.questListMax;
        // The handler is called directly, so the mask cannot keep the tap away. With 14 the
        // handler itself must refuse and stay on ShopForm.
        t.Screen<ShopController>().BtnShopNode(6);
        t.Settle();
        EXPECT_EQ(t.Scene(), c.after) << c.questListMax;
    }
}

TEST(ShopHub, MusicPlaysOnIntoAShopAndStartsAnewBackAtTheHub) {
    ShopScreen t;
    t.Open("ShopForm");
    EXPECT_EQ(t.Audio().CurrentMusic(), "shop");
    t.Do("tap ShopNode2");
    t.Do("expect-scene ShopGeneralForm");
    EXPECT_EQ(t.Logged("stop:shop"), 0) << "the music carries on into the shop";
    EXPECT_EQ(t.Audio().CurrentMusic(), "shop");
    t.Do("back");
    t.Do("expect-scene ShopForm");
    // Coming back stops the music carried through the shop once before the hub starts its own, so
    // two tracks do not overlap.
    EXPECT_EQ(t.Logged("stop:shop"), 1);
    EXPECT_EQ(t.Logged("music:shop"), 2) << "the hub starts its own music again";
    t.Do("tap Button1");
    t.Do("expect-scene Guild_Home");
    EXPECT_EQ(t.Logged("stop:shop"), 2);
    // The sound object outlives scene changes within the shops, but must be gone after leaving for
    // Guild_Home.
    EXPECT_EQ(t.game.Scenes().FindSurvivor("ShopSound"), nullptr);
}

}  // namespace
