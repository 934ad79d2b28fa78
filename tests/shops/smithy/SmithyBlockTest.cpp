// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "shops/smithy/SmithyBlock.h"
#include "shops/smithy/SmithyRules.h"

namespace {

struct Guild {
    MemorySaveStore store;
    DataStorage data{store};
    explicit Guild(const char* language = "English") { data.Load(language); }
};

TEST(SmithyBlock, AtTheSmithysLevelTheNextLevelIsRed) {
    Guild g;
    g.data.money = 5000;
    g.data.ItemList[17] = 2;
    const Smithy::BlockView v = Smithy::DrawBlock(g.data, 0, Smithy::kWeapon, 3);
    EXPECT_EQ(v.levelText, "Lv4");
    EXPECT_EQ(v.levelColor, colors::Red);
    EXPECT_EQ(v.effect, "ATK+9%");
    EXPECT_EQ(v.lines[0].sprite, "Item/017");
    EXPECT_EQ(v.lines[0].text, "Copper × 5 [2]");
    EXPECT_EQ(v.lines[0].color, colors::Red);
    EXPECT_EQ(v.lines[1].sprite, "Icon/money");
    EXPECT_EQ(v.lines[1].text, "2,300");
    EXPECT_EQ(v.lines[1].color, colors::White);
    EXPECT_EQ(v.lines[2].sprite, "Others/NoneImage");
    EXPECT_EQ(v.lines[2].text, "");
    // The view is worked out from the guild data at the call, so a new level is enough to turn the
    // next view white.
    g.data.BlacksmithLevel = 4;  // the builder raised the smithy
    EXPECT_EQ(Smithy::DrawBlock(g.data, 0, Smithy::kWeapon, 3).levelColor, colors::White);
}

TEST(SmithyBlock, ASecondMaterialTakesTheMiddleLineAndTheMoneyGoesLast) {
    Guild g("Japanese");
    // 200 short of the price, while iron and fruit match the need exactly: an equal stock counts
    // as enough and stays white.
    g.data.money = 1000;
    g.data.ItemList[16] = 10;
    g.data.ItemList[37] = 5;
    const Smithy::BlockView v = Smithy::DrawBlock(g.data, 1, Smithy::kWeapon, 2);
    EXPECT_EQ(v.levelColor, colors::White);
    EXPECT_EQ(v.lines[0].text, "鉄 × 10 [10]");
    EXPECT_EQ(v.lines[0].color, colors::White);
    EXPECT_EQ(v.lines[1].sprite, "Item/037");
    EXPECT_EQ(v.lines[1].text, "緑の実 × 5 [5]");
    EXPECT_EQ(v.lines[1].color, colors::White);
    EXPECT_EQ(v.lines[2].sprite, "Icon/money");
    EXPECT_EQ(v.lines[2].text, "1,200");
    EXPECT_EQ(v.lines[2].color, colors::Red);
}

TEST(SmithyBlock, BonusTextsAndTheFinishedLevel) {
    Guild g;
    // From level 8 the next bonus is 8 × 3% = 24%, but the step from 9 gives 30%, not 27%.
    EXPECT_EQ(Smithy::DrawBlock(g.data, 0, Smithy::kWeapon, 8).effect, "ATK+24%");
    EXPECT_EQ(Smithy::DrawBlock(g.data, 0, Smithy::kArmor, 9).effect, "DEF+30%");
    const Smithy::BlockView max = Smithy::DrawBlock(g.data, 0, Smithy::kArmor, 10);
    EXPECT_EQ(max.levelText, "LvMax");
    EXPECT_EQ(max.effect, "DEF+30%");
    EXPECT_EQ(max.lines[0].sprite, "Icon/money");
    EXPECT_EQ(max.lines[0].text, "----------");
    EXPECT_EQ(max.lines[0].color, colors::White);
    EXPECT_EQ(max.lines[1].sprite, "Others/NoneImage");
    EXPECT_EQ(max.lines[2].text, "");
}

}  // namespace
