// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "kit/Scenes.h"
#include "tests/support/TestGame.h"

namespace {

TEST(SceneTable, EverySceneHasItsScreenAndItsPlaceTitle) {
    for (const scenes::Scene& scene : scenes::All()) {
        TestGame t;
        const std::string name(scene.name);
        ASSERT_TRUE(t.game.Scenes().Has(name)) << name;
        if (scene.en.empty() || scene.name == scenes::kHome) continue;  // no title ribbon
        t.Data().eventName = "";
        t.Open(name);
        Widget& root = t.Current().Root();
        const Widget* title = root.FindPath("PlaceTitle/Text");
        if (!title) title = root.FindPath("TitleRibbon/TitleText");  // the day end's own ribbon
        ASSERT_NE(title, nullptr) << name;
        EXPECT_EQ(title->text, scene.en) << name;
    }
}

TEST(SceneTable, TheShopHubListsTheTablesShopsInOrder) {
    TestGame t("Japanese");
    t.Open(scenes::kShop);
    int row = 0;
    for (const scenes::Scene& scene : scenes::All()) {
        if (!scene.shop) continue;
        ++row;
        EXPECT_EQ(t.W("ShopNode" + std::to_string(row) + "/Name").text, scene.ja) << scene.name;
    }
    EXPECT_EQ(row, 6);
}

}  // namespace
