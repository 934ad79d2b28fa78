// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ScreenGeometry.h"
#include "tests/support/TestGame.h"

namespace {

// A fully built home, in both languages: no facility lies over the counter
// or near the hearth, every label is on the screen, a row's labels stand at
// one height and no two facilities (or their labels) touch.
TEST(HomeFacilitiesLayout, AFullyBuiltHomeStaysTidy) {
    for (const char* language : {"English", "Japanese"}) {
        TestGame g(language);
        g.Data().Load(language);
        g.Data().HelpFlg = "";
        g.Data().eventName = "";
        g.Data().Total_Day = 3;
        g.Data().QuestBossMax = 3;
        g.Data().TrainingRoom = 1;
        g.Data().LuckyStatue = 1;
        g.Data().GuildShopLevel = 1;
        g.Open("Guild_Home");
        g.Frames(2);
        ScreenGeometry geo(g.Current().Root());
        const std::vector<std::vector<std::string>> rows = {{"BtnForest", "BtnGuildShop", "BtnMine"},
                                                            {"BtnTraining", "BtnLuckyStatue"}};
        // The hearth of the hall's picture (its lower left), with a little room around it.
        const Rect hearth{0, 352, 140, 122};
        std::vector<Widget*> all;
        for (const auto& row : rows) {
            const float labelY = geo.Of(g.W(row.front() + "/Text")).y;
            for (const std::string& name : row) {
                Widget& tile = g.W(name);
                ASSERT_TRUE(tile.ShownInTree()) << name;
                Widget& label = g.W(name + "/Text");
                EXPECT_TRUE(geo.OnScreen(label)) << language;
                EXPECT_TRUE(geo.TextOnScreen(label)) << language;
                EXPECT_FLOAT_EQ(geo.Of(label).y, labelY) << name << " " << language;
                EXPECT_TRUE(geo.Apart(tile, g.W("Counter")));
                EXPECT_FALSE(ScreenGeometry::Overlap(geo.Of(tile), hearth)) << name;
                EXPECT_FALSE(ScreenGeometry::Overlap(geo.DrawnText(label), hearth)) << name;
                all.push_back(&tile);
                all.push_back(&label);
            }
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                if (all[j]->parent == all[i] || all[i]->parent == all[j]) continue;  // a tile and its own label
                // A label counts where its words are drawn.
                auto drawn = [&geo](const Widget& w) { return w.name == "Text" ? geo.DrawnText(w) : geo.Of(w); };
                EXPECT_FALSE(ScreenGeometry::Overlap(drawn(*all[i]), drawn(*all[j])))
                    << all[i]->Path() << " touches " << all[j]->Path() << " " << language;
            }
        }
    }
}

}  // namespace
