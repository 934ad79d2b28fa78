// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "state/MemberData.h"
#include "tests/support/ScreenGeometry.h"
#include "tests/support/TestGame.h"

namespace {

using List = std::vector<std::int32_t>;

// Looks up each path and checks position and text size separately. These are EXPECT checks, so one
// bad label does not hide the results of the rest; the language in the message tells which pass
// failed.
void ExpectFit(TestGame& g, const ScreenGeometry& geo, std::initializer_list<const char*> paths, const char* language) {
    for (const char* path : paths) {
        Widget& w = g.W(path);
        EXPECT_TRUE(geo.OnScreen(w)) << language;
        EXPECT_TRUE(geo.FitsItsText(w)) << language;
    }
}

TEST(ShopsGeometry, SmithyLabelsFit) {
    for (const char* language : {"English", "Japanese"}) {
        TestGame g(language);
        MemberData m;
        m.name = "Master";
        m.weapon = 8;  // the longest lines: Devil's nail and 26,300
        m.armor = 9;
        SaveMember(g.Save(), 0, m);
        g.Open("ShopKajiForm");
        g.Do("tap CharaNode00");
        ScreenGeometry geo(g.Current().Root());
        ExpectFit(g, geo,
                  {"ListTitle", "KajiLevel", "ConfPanel/Window/MsgTitle", "BtnWeapon/ItemTitle", "BtnWeapon/ItemName1",
                   "BtnWeapon/ItemName2", "BtnWeapon/ItemName3", "BtnWeapon/Effect", "BtnWeapon/Icon/Text", "BtnArmor/ItemName2",
                   "BtnArmor/Effect", "ConfPanel/Window/BtnClose/Text"},
                  language);
        EXPECT_TRUE(geo.Apart(g.W("BtnWeapon"), g.W("BtnArmor")));
        EXPECT_TRUE(geo.Apart(g.W("BtnArmor"), g.W("ConfPanel/Window/BtnClose")));
    }
}

// The smithy's bottom bar takes 0.11 of the 1,136-pixel height (124.96 px,
// not the other screens' 113.6) and its member list ends right above it.
TEST(ShopsGeometry, SmithyBottomBarIsElevenHundredthsHigh) {
    TestGame g("English");
    g.Open("ShopKajiForm");
    ScreenGeometry geo(g.Current().Root());
    const Rect bar = geo.Of(g.W("BtnPanel"));
    // Heights count upward from the bottom edge: the bar starts at 0, and the list's y equals the
    // bar's height.
    EXPECT_NEAR(bar.y, 0, 0.01f);
    EXPECT_NEAR(bar.h, 124.96f, 0.01f);
    const Rect list = geo.Of(g.W("MemberList"));
    EXPECT_NEAR(list.y, 124.96f, 0.01f);
}

// The reincarnation shop's title ends at 0.4 of the 640-pixel width in
// English (256 px, size 20) and 0.3 in Japanese (192 px, size 24); the stone
// panel below it ends at the same width.
TEST(ShopsGeometry, RebirthTitleEndsAtItsShareOfTheWidth) {
    const struct {
        const char* language;
        float right;
        int fontSize;
    } cases[] = {{"English", 256, 20}, {"Japanese", 192, 24}};
    for (const auto& c : cases) {
        // The checks below carry no message of their own; the trace adds the language to their
        // failures.
        SCOPED_TRACE(c.language);
        TestGame g(c.language);
        g.Open("ShopRebornForm");
        ScreenGeometry geo(g.Current().Root());
        const Rect title = geo.Of(g.W("PlaceTitle"));
        EXPECT_NEAR(title.x, 0, 0.01f);
        EXPECT_NEAR(title.x + title.w, c.right, 0.01f);
        EXPECT_EQ(g.W("PlaceTitle/Text").fontSize, c.fontSize);
        EXPECT_TRUE(geo.FitsItsText(g.W("PlaceTitle/Text")));
        const Rect stones = geo.Of(g.W("ItemPanel"));
        // The panel may end up to 20 pixels short of the title's right edge but not beyond it:
        // between 236 and 256 in English, between 172 and 192 in Japanese.
        EXPECT_LE(stones.x + stones.w, c.right);
        EXPECT_GE(stones.x + stones.w, c.right - 20);
        // With y growing upward, a top edge at or under the title's y means the panel lies below
        // the title.
        EXPECT_LE(stones.y + stones.h, title.y);
    }
}

TEST(ShopsGeometry, RebirthLabelsFit) {
    for (const char* language : {"English", "Japanese"}) {
        TestGame g(language);
        MemberData m;
        m.name = "Master";
        m.level = 95;
        m.tensei = 12;
        m.hp = 99'999;
        SaveMember(g.Save(), 0, m);
        List items(116, 0);
        items[15] = 99'999;
        g.Save().SetIntList("ItemList", items);
        g.Open("ShopRebornForm");
        g.Do("tap CharaNode00");
        {
            ScreenGeometry geo(g.Current().Root());
            ExpectFit(g, geo,
                      {"ItemPanel/Text", "ConfPanel/Window/TitleText", "ConfPanel/Window/MsgText", "ConfPanel/Window/Price",
                       "ConfPanel/Window/BtnYes/Text", "ConfPanel/Window/BtnNo/Text"},
                      language);
        }
        g.Do("tap ConfPanel/Window/BtnYes");
        ScreenGeometry geo(g.Current().Root());
        ExpectFit(g, geo,
                  {"RebornPanel/Window/MsgTitle", "RebornPanel/Window/Card/Tensei", "RebornPanel/Window/Card/Level",
                   "RebornPanel/Window/Card/Exp", "RebornPanel/Window/Card/HP"},
                  language);
        EXPECT_TRUE(geo.Apart(g.W("RebornPanel/Window/Card/Level"), g.W("RebornPanel/Window/Card/Tensei")));
    }
}

TEST(ShopsGeometry, GuildShopLabelsFit) {
    for (const char* language : {"English", "Japanese"}) {
        TestGame g(language);
        g.Save().SetInt("GuildShopLevel", 1);
        List items(116, 0);
        items[3] = 99'999;  // Super healing potion
        g.Save().SetIntList("ItemList", items);
        g.Open("GuildShopForm");
        {
            ScreenGeometry geo(g.Current().Root());
            ExpectFit(g, geo, {"ListTitle", "BtnReplenish/Text", "BtnLevelup/Text", "ShelfNode0/NameText"}, language);
        }
        g.Do("tap ShelfNode0");
        g.Do("tap ItemNode003");
        {
            ScreenGeometry geo(g.Current().Root());
            ExpectFit(
                g, geo,
                {"ListTitle", "BtnBack/Text", "ConfPanel/Window/TitleText", "ConfPanel/Window/MsgText", "ConfPanel/Window/Name",
                 "ConfPanel/Window/Icon/Text", "ConfPanel/Window/Icon/StockTitle", "ConfPanel/Window/BtnYes/Text"},
                language);
            EXPECT_TRUE(geo.Apart(g.W("ConfPanel/Window/MsgText"), g.W("ConfPanel/Window/CountPanel")));
            EXPECT_TRUE(geo.Apart(g.W("ConfPanel/Window/Icon/StockTitle"), g.W("ConfPanel/Window/MsgText")));
        }
        g.Do("tap ConfPanel/Window/BtnNo");
        g.Do("tap BtnBack");
        g.Do("tap BtnLevelup");
        ScreenGeometry geo(g.Current().Root());
        ExpectFit(g, geo, {"LevelConfPanel/Window/TitleText", "LevelConfPanel/Window/MsgText", "LevelConfPanel/Window/Price"},
                  language);
    }
}

TEST(ShopsGeometry, StatueRowsFit) {
    for (const char* language : {"English", "Japanese"}) {
        TestGame g(language);
        g.Open("LuckyStatueForm");
        ScreenGeometry geo(g.Current().Root());
        ExpectFit(g, geo, {"ListTitle", "LuckyNode1/Name", "LuckyNode2/Info", "LuckyNode4/Name", "LuckyNode4/Day"}, language);
        EXPECT_TRUE(geo.OnScreen(g.W("LuckyNode4")));
        EXPECT_TRUE(geo.Apart(g.W("LuckyNode4"), g.W("BtnPanel")));
        EXPECT_TRUE(geo.Apart(g.W("LuckyNode1/Name"), g.W("LuckyNode1/ManaIcon")));
    }
}

}  // namespace
