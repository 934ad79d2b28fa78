// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>

#include "kit/PlaceScreen.h"
#include "tests/support/TestGame.h"

namespace {

class SamplePlace final : public PlaceScreen {
public:
    // The scene name is a real one because the title is looked up by it.
    explicit SamplePlace(Context& ctx) : PlaceScreen(ctx, "ShopPawnForm", "Back/shop") {}

protected:
    void BuildContent() override {}
};

class DarkPlace final : public PlaceScreen {
public:
    explicit DarkPlace(Context& ctx) : PlaceScreen(ctx, "BarForm", "Back/bar", Color::Rgb255(150, 130, 110)) {}

protected:
    void BuildContent() override {}
};

TEST(PlaceScreen, ATintedBackground) {
    TestGame t;
    t.game.Scenes().Register("BarForm", [&t] { return std::make_unique<DarkPlace>(t.game.Ctx()); });
    t.Open("BarForm");
    EXPECT_EQ(t.W("PlaceTitle/Text").text, "BAR");
    EXPECT_EQ(t.W("Background").color, Color::Rgb255(150, 130, 110));
}

TEST(PlaceScreen, FrameOfItsPlaceInBothLanguages) {
    for (const auto& [language, title] : {std::pair{"English", "Pawn shop"}, std::pair{"Japanese", "質屋"}}) {
        TestGame t(language);
        t.game.Scenes().Register("ShopPawnForm", [&t] { return std::make_unique<SamplePlace>(t.game.Ctx()); });
        t.Open("ShopPawnForm");
        EXPECT_EQ(t.W("PlaceTitle/Text").text, title) << language;
        EXPECT_EQ(t.W("Background").sprite, "Back/shop");
        EXPECT_EQ(t.W("Background").color, colors::White);
        EXPECT_EQ(t.Current().SceneName(), "ShopPawnForm");
        EXPECT_TRUE(t.W("BtnPanel").shown);
    }
}

}  // namespace
