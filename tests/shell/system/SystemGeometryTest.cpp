// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/ScreenGeometry.h"
#include "tests/support/TestGame.h"

namespace {

TEST(SystemGeometry, LabelsFitInBothLanguages) {
    for (const char* language : {"English", "Japanese"}) {
        TestGame g(language);
        g.Save().SetInt("DayEndDialog", 0);  // the longer of the two day-end texts
        g.Data().Load(language);
        g.Open("SystemForm");
        g.Do("tap BtnLangEnglish");
        ScreenGeometry geo(g.Current().Root());
        for (const char* path :
             {"SoundPanel/Text", "BtnDayEnd/Text", "LanguagePanel/Text", "LanguagePanel/Hint", "BtnLangSystem/Text",
              "BtnLangEnglish/Text", "BtnLangJapanese/Text", "BtnEscape/Text", "BtnAwaySummary/Text"}) {
            Widget& w = g.W(path);
            EXPECT_TRUE(geo.OnScreen(w)) << language;
            EXPECT_TRUE(geo.FitsItsText(w)) << language;
        }
        EXPECT_TRUE(geo.Apart(g.W("SoundPanel"), g.W("BtnDayEnd")));
        EXPECT_TRUE(geo.Apart(g.W("BtnDayEnd"), g.W("BtnAwaySummary")));
        EXPECT_TRUE(geo.Apart(g.W("BtnAwaySummary"), g.W("LanguagePanel")));
        EXPECT_TRUE(geo.Apart(g.W("LanguagePanel"), g.W("BtnEscape")));
    }
}

}  // namespace
