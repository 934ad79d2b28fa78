#include <gtest/gtest.h>

#include "tests/support/ScreenGeometry.h"
#include "tests/support/TestGame.h"

namespace {

// The labels a player reads on the forest, in both languages: on the screen
// and wide enough for their words.
TEST(ForestGeometry, LabelsFitInBothLanguages) {
    for (const char* language : {"English", "Japanese"}) {
        TestGame g(language);
        g.Data().Load(language);
        g.Data().HelpFlg = "";
        g.Prefs().SetFloat("AdsFoodTime", 0);
        g.Open("ForestForm");
        g.Frames(2);  // the harvest button shows
        g.Do("tap BtnLevelUp");
        ScreenGeometry geo(g.Current().Root());
        for (const char* path : {"BtnLevelUp/Text", "BreathPanel/NameText", "PantryPanel/TitleText", "PantryPanel/Text",
                                 "PantryPanel/HintText", "BtnHarvest/Text", "LevelUpPanel/Window/TitleText",
                                 "BtnLevelUp1/Title", "BtnLevelUp1/Text", "BtnLevelUp2/Title", "BtnLevelUp2/Text",
                                 "BtnLevelUp2/Necessary", "BtnLevelUp2/MoneyText"}) {
            Widget& w = g.W(path);
            EXPECT_TRUE(geo.OnScreen(w)) << language;
            EXPECT_TRUE(geo.FitsItsText(w)) << language;
        }
        EXPECT_TRUE(geo.Apart(g.W("BtnHarvest"), g.W("PantryPanel/HintText"))) << language;
    }
}

// Pop-ups lie over the wandering figure and the leaves, so a picture above
// them never takes a tap meant for the food.
TEST(ForestGeometry, PopUpsAreTheFieldsTopLayer) {
    TestGame g;
    g.Data().Load("English");
    g.Open("ForestForm");
    Widget& field = g.W("PopFoodPanel");
    EXPECT_EQ(field.children.back()->name, "PopLayer");
    EXPECT_EQ(field.children.back()->color.a, 0);  // the layer itself blocks nothing
}

}  // namespace
