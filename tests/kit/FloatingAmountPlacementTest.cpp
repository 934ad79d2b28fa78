// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "tests/shops/ShopScreenFixture.h"
#include "tests/support/ScreenGeometry.h"

namespace {

std::vector<Widget*> Amounts(Widget& root) {
    std::vector<Widget*> out;
    for (const char* counter : {"MoneyPanel", "FoodPanel", "ManaPanel"})
        for (auto& c : root.Child(counter).children)
            if (c->name == "AddText" && c->shown && !c->text.empty()) out.push_back(c.get());
    return out;
}

// Two food purchases in a row: each floats the money it cost and the food
// it brought. Over their whole motion no amount covers a text of the
// status bar, none covers another, and all stay on the screen.
TEST(FloatingAmountPlacement, ClearOfTheStatusBarAndOfEachOther) {
    for (const char* language : {"English", "Japanese"}) {
        ShopScreen t(language);
        t.Data().money = 1'999'999'000;
        t.Data().food = 9'000'000;
        t.Open("ShopGeneralForm");
        for (int i = 0; i < 2; ++i) {
            t.Do("tap FoodNode");
            t.Do("tap ConfPanel/Window/BtnYes");
        }
        Widget& root = t.Current().Root();
        std::size_t most = 0;
        for (int frame = 0; frame < 30; ++frame) {
            const ScreenGeometry g(root);
            const std::vector<Widget*> amounts = Amounts(root);
            most = std::max(most, amounts.size());
            for (std::size_t a = 0; a < amounts.size(); ++a) {
                const Rect drawn = g.DrawnText(*amounts[a]);
                EXPECT_TRUE(g.TextOnScreen(*amounts[a])) << language << " frame " << frame;
                for (auto& cell : root.Child("StatePanel").children) {
                    for (auto& text : cell->children) {
                        if (text->name == "AddText" || text->text.empty()) continue;
                        EXPECT_FALSE(ScreenGeometry::Overlap(drawn, g.DrawnText(*text)))
                            << language << " frame " << frame << ": \"" << amounts[a]->text << "\" over " << text->Path() << " \""
                            << text->text << "\"";
                    }
                }
                for (std::size_t b = a + 1; b < amounts.size(); ++b)
                    EXPECT_FALSE(ScreenGeometry::Overlap(drawn, g.DrawnText(*amounts[b])))
                        << language << " frame " << frame << ": \"" << amounts[a]->text << "\" over \"" << amounts[b]->text
                        << "\"";
            }
            t.Frames(1);
        }
        EXPECT_EQ(most, 4u) << "both purchases float both amounts at once";
    }
}

}  // namespace
