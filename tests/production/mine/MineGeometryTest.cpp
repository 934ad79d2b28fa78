// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/ScreenGeometry.h"
#include "tests/support/TestGame.h"

namespace {

TEST(MineGeometry, LabelsFitInBothLanguages) {
    for (const char* language : {"English", "Japanese"}) {
        TestGame g(language);
        g.Save().SetInt("Mine_Level2", 10);
        g.Save().SetIntList("arMineSeedNo", {27, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        g.Save().SetIntList("arMineTime", {21'000, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        g.Save().SetIntList("arMineMaxTime", {21'600, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        g.Prefs().SetInt("AdsMineCnt", 0);
        g.Data().Load(language);
        g.Data().HelpFlg = "";
        g.Data().ItemList[25] = 3;
        g.Open("MineForm");
        g.Frames(1);
        ScreenGeometry geo(g.Current().Root());
        for (const char* path : {"SoulPanel/NameText", "ItemPanel/TitleText", "BtnLevelUp/Text", "BtnBonus/Text",
                                 "MineObject9/ObjBtnSelect/Text", "MineObject0/ObjTimeBar/Text"}) {
            Widget& w = g.W(path);
            EXPECT_TRUE(geo.OnScreen(w)) << language;
            EXPECT_TRUE(geo.FitsItsText(w)) << language;
        }
        for (int k = 0; k < 9; ++k)
            EXPECT_TRUE(geo.Apart(g.W("MineObject" + std::to_string(k)), g.W("MineObject" + std::to_string(k + 1))));
        EXPECT_TRUE(geo.Apart(g.W("MineObject9"), g.W("BtnBonus"))) << language;

        g.Do("tap MineObject1/ObjBtnSelect");
        ScreenGeometry seeds(g.Current().Root());
        for (const char* path : {"SeedNode25/NameText", "SeedNode25/TimeText", "SeedNode25/CountText"})
            EXPECT_TRUE(seeds.FitsItsText(g.W(path))) << language;
        g.Do("tap BtnSelectClose");
        g.Do("tap BtnLevelUp");
        ScreenGeometry levels(g.Current().Root());
        for (const char* path :
             {"LevelUpPanel/Window/TitleText", "BtnLevelUp1/Title", "BtnLevelUp1/Text", "BtnLevelUp2/Title", "BtnLevelUp2/Text"})
            EXPECT_TRUE(levels.FitsItsText(g.W(path))) << language;
    }
}

}  // namespace
