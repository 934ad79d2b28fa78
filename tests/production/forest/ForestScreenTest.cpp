// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/StoredTimestamp.h"
#include "tests/production/forest/ForestFixture.h"
#include "tests/support/TestGame.h"

namespace {

TEST(ForestScreen, OpensWithTitleCountersAndTheHelpOnce) {
    ForestFixture f;
    // Opening takes "[Forest]" out of this list and shows the help, so the second Open further
    // down finds no entry and leaves the panel hidden.
    f.Data().HelpFlg = "[Bar][Forest][Mine]";
    // Slot 13 holds the Breath of life count that the panel shows.
    f.Data().ItemList[13] = 7;
    f.Open();
    EXPECT_EQ(f.W("PlaceTitle/Text").text, "Forest of grace");
    EXPECT_EQ(f.W("BreathPanel/NameText").text, "Breath of life");
    EXPECT_EQ(f.W("BreathPanel/CountText").text, "7");
    EXPECT_EQ(f.W("PantryPanel/Text").text, "0 / 100");
    EXPECT_TRUE(f.W("BtnPantry1").shown);
    EXPECT_EQ(f.W("BtnPantry1").sprite, "Form/Pantry1B");
    EXPECT_FALSE(f.W("BtnHarvest").shown);
    EXPECT_TRUE(f.W("HelpPanel").shown);
    EXPECT_EQ(f.Save().GetString("HelpFlg", ""), "[Bar][Mine]");
    EXPECT_EQ(f.Audio().CurrentMusic(), "forest");
    f.Forest().BtnHelpClose();
    f.Open();
    EXPECT_FALSE(f.W("HelpPanel").shown);
}

TEST(ForestScreen, APopUpPaysItsFoodOnce) {
    ForestFixture f;
    f.Open();
    Widget& pop = f.NextPopUp(1);  // case 2
    EXPECT_EQ(pop.sprite, "Icon/food2");
    EXPECT_EQ(pop.Child("Text").text, "2");
    pop.onClick();
    // The second tap comes before any frame has run, so the handler itself must refuse it: food
    // goes from 300 to 302, not 304, and one sound plays.
    pop.onClick();
    EXPECT_EQ(f.Data().food, 302);
    EXPECT_EQ(f.Save().GetInt("food", 0), 302);
    EXPECT_EQ(f.W("StatePanel/FoodPanel/FoodText").text, "302");
    EXPECT_EQ(f.Logged("sound:se_pick"), 1);
    EXPECT_EQ(f.Forest().Field().PopFoodCnt2, 2);
    // The "+2" label is checked only after a frame has run.
    f.Frames(1);
    EXPECT_EQ(f.W("StatePanel/FoodPanel/AddText").text, "+2");
    // It flies up and is gone within a second and a half (the wandering
    // figure takes its first walk meanwhile).
    f.Random().Ints({1});
    // With the frame above this makes 45 frames of 1/30 s, which is 1.5 s.
    f.Frames(44);
    EXPECT_EQ(f.PopUps(), 0);
    EXPECT_TRUE(f.Random().Empty());
}

TEST(ForestScreen, APopUpTakesNoTapBeforeItsPictureShows) {
    ForestFixture f;
    f.Open();
    // NextPopUp is not used here because it runs one frame more; this loop stops on the very frame
    // that draws the pop-up.
    f.Random().Ints({1}).Reals({0, 0});
    while (!f.Random().Empty()) f.Frames(1);
    Widget* pop = f.LastPopUp();
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(pop->interactable);
    // Calls the handler directly, past the interactable flag, so the handler must turn the early
    // tap down as well.
    pop->onClick();
    EXPECT_EQ(f.Data().food, 300);
}

TEST(ForestScreen, BreathOfLifePopUpRaisesTheItem) {
    ForestFixture f;
    f.Data().ItemList[13] = 99'999;
    f.Open();
    Widget& pop = f.NextPopUp(0);
    EXPECT_EQ(pop.sprite, "Item/013");
    EXPECT_EQ(pop.Find("Text"), nullptr);  // no label
    pop.onClick();
    EXPECT_EQ(f.Data().ItemList[13], 99'999);  // capped
    EXPECT_EQ(f.Data().food, 300);
    f.Frames(1);
    EXPECT_EQ(f.W("BreathPanel/AddText").text, "MAX") << "nothing could be added";
    EXPECT_EQ(f.Forest().Field().PopFoodCnt2, 100);
}

TEST(ForestScreen, PauseMovesUntappedFoodToThePantryAndResumeClearsTheField) {
    ForestFixture f;
    // At quality level 10 the draw 999 gives case 7; at level 1 it would be case 1, worth 1.
    f.Save().SetInt("Food_Level1", 10);
    f.Open();
    f.NextPopUp(999);  // case 7: 50
    // Pausing banks the untapped 50 in the pantry and stamps the leaving time. The field must be
    // empty after Resume, or the same food could be collected twice.
    f.game.Scenes().Pause();
    EXPECT_EQ(f.Prefs().GetInt("PantryFood", 0), 50);
    EXPECT_EQ(f.W("PantryPanel/Text").text, "50 / 100");
    EXPECT_EQ(f.W("BtnPantry1").sprite, "Form/Pantry1A");
    EXPECT_EQ(f.Prefs().GetString("FoodLeaveDate", ""), stored_timestamp::Encode(f.Clock().NowTicks()));
    f.game.Scenes().Resume();
    EXPECT_EQ(f.PopUps(), 0);
    // Emptying it pays 50 and keeps it empty on disk at once.
    const int saves = f.Prefs().SaveCount();
    f.Forest().BtnPantryFood();
    EXPECT_EQ(f.Data().food, 350);
    // The default -1 tells a stored 0 from a missing key.
    EXPECT_EQ(f.Prefs().GetInt("PantryFood", -1), 0);
    EXPECT_GT(f.Prefs().SaveCount(), saves);
    EXPECT_EQ(f.W("BtnPantry1").sprite, "Form/Pantry1B");
    f.Frames(1);
    EXPECT_EQ(f.W("StatePanel/FoodPanel/AddText").text, "+50");
}

TEST(ForestScreen, TwoHoursAwayFillTheLevelThreePantry) {
    ForestFixture f;
    f.Save().SetInt("Food_Level2", 3);
    // Stamped before the clock moves on; the other way round, no time would have passed.
    f.Prefs().SetString("FoodLeaveDate", stored_timestamp::Encode(f.Clock().NowTicks()));
    f.Clock().AdvanceSeconds(2 * 3600);
    // 120 minutes: 60 steps worth 8; case 5 (10 food) each time fills the
    // 1,000 after 13 draws.
    for (int i = 0; i < 13; ++i) f.Random().Ints({700});
    f.Save().SetInt("Food_Level1", 6);
    f.Open();
    // Each step adds 10 x 8 = 80: twelve give 960, the thirteenth 1,040, which is cut to 1,000.
    // The refill must stop there, with all 13 queued draws used.
    EXPECT_TRUE(f.Random().Empty());
    EXPECT_EQ(f.W("PantryPanel/Text").text, "1000 / 1000");
    EXPECT_TRUE(f.W("BtnPantry2").shown);
    EXPECT_FALSE(f.W("BtnPantry1").shown);
    // Level 3 shares button 2 with no other level, and a pantry with food in it shows picture "A".
    EXPECT_EQ(f.W("BtnPantry2").sprite, "Form/Pantry3A");
}

// Near the food limit the pantry pays what fits and keeps the rest; at the
// limit it pays nothing and says so.
TEST(ForestScreen, PantryAtTheFoodLimitShowsWhatItReallyAdded) {
    struct Case {
        std::int32_t food;
        const char* shown;
        const char* left;
    } cases[] = {{9'999'950, "+49", "51 / 100"}, {9'999'999, "MAX", "100 / 100"}, {100, "+100", "0 / 100"}};
    for (const Case& c : cases) {
        ForestFixture f;
        f.Prefs().SetInt("PantryFood", 100);
        f.Prefs().SetString("FoodLeaveDate", stored_timestamp::Encode(f.Clock().NowTicks()));
        f.Data().food = c.food;
        f.Open();
        ASSERT_EQ(f.W("PantryPanel/Text").text, "100 / 100");
        f.Forest().BtnPantryFood();
        f.Frames(1);
        EXPECT_EQ(f.W("StatePanel/FoodPanel/AddText").text, c.shown) << c.food;
        EXPECT_EQ(f.W("PantryPanel/Text").text, c.left) << c.food;
        EXPECT_EQ(f.Save().GetInt("food", 0), std::min(c.food + 100, 9'999'999)) << c.food;
        f.Forest().Pause();
        EXPECT_EQ(f.Prefs().GetInt("PantryFood", -1), std::stoi(c.left)) << c.food;
    }
}

TEST(ForestScreen, HarvestSpeedsUpPopUpsForThirtySeconds) {
    TestGame g;
    g.Data().Load("English");
    g.Data().HelpFlg = "";
    // Leaves half a second on the countdown, so the 20 frames below, about 0.67 s, bring the
    // harvest button up.
    g.Prefs().SetFloat("AdsFoodTime", 0.5f);
    g.Open("ForestForm");
    auto& forest = dynamic_cast<ForestController&>(g.Current());
    g.Frames(20);
    ASSERT_TRUE(g.W("BtnHarvest").shown);
    g.Do("tap BtnHarvest");
    EXPECT_FALSE(g.W("BtnHarvest").shown);
    EXPECT_EQ(g.Audio().CurrentMusic(), "harvest");
    EXPECT_TRUE(g.W("LeafPar").shown);
    EXPECT_EQ(forest.Field().PopFoodMax, 100);
    // The tap starts a new countdown at once, somewhere from 60 to 130 seconds; the value is kept
    // for the check at the end.
    const float rearmed = forest.Field().HarvestCountdown();
    EXPECT_GE(rearmed, 60);
    EXPECT_LE(rearmed, 130);
    g.Do("wait 10");
    // Every 0.5 s (counted in frames of 1/30 s): about 20 in 10 s.
    EXPECT_GE(forest.PopFoodCnt(), 17);
    EXPECT_LE(forest.PopFoodCnt(), 21);
    // Together with the 10 s above this is 30.5 s, just past the end of the harvest.
    g.Do("wait 20.5");
    EXPECT_EQ(g.Audio().CurrentMusic(), "forest");
    EXPECT_FALSE(g.W("LeafPar").shown);
    // The limit drops back to 50 while more pop-ups may be present; none are removed to meet it.
    EXPECT_EQ(forest.Field().PopFoodMax, 50);
    EXPECT_GE(forest.PopFoodCnt(), 50);  // the pop-ups already there stay
    // The countdown left is kept for the next visit (it also ran during
    // the fade of the screen change: 0.17 s, so the load comes on the sixth
    // frame of 1/30 s).
    g.Do("tap Button2");
    g.Do("expect-scene QuestForm");
    // A countdown of 100 would be stored as 100 - 30.5 - 0.2 = 69.3.
    EXPECT_NEAR(g.Prefs().GetFloat("AdsFoodTime", 0), rearmed - 30.5f - 6 / 30.0f, 0.1f);
}

TEST(ForestScreen, BuyingQualityKeepsThisVisitsChances) {
    ForestFixture f;
    f.Data().money = 300;
    f.Data().ItemList[13] = 10;
    f.Open();
    f.Forest().BtnLevelUp();
    EXPECT_EQ(f.W("BtnLevelUp1/Title").text, "Food quality[Lv2]");
    EXPECT_EQ(f.W("BtnLevelUp1/MoneyText").text, "300");
    EXPECT_EQ(f.W("BtnLevelUp1/MoneyText").color, colors::White);
    EXPECT_EQ(f.W("BtnLevelUp2/MoneyText").color, colors::Red);     // 500 needed
    EXPECT_EQ(f.W("BtnLevelUp2/MaterialText").color, colors::Red);  // 30 needed
    f.Forest().BtnLevelUpConf(2);
    EXPECT_FALSE(f.W("LevelUpConfPanel").shown);
    f.Forest().BtnLevelUpConf(1);
    ASSERT_TRUE(f.W("LevelUpConfPanel").shown);
    EXPECT_EQ(f.W("LevelUpConfPanel/Window/TitleText").text, "- Food quality[Lv2] -");
    EXPECT_EQ(f.W("LevelUpConfPanel/Window/BtnYes/Text").text, "LevelUp");
    f.Forest().BtnLevelUpAccept();
    EXPECT_FALSE(f.W("LevelUpConfPanel").shown);
    EXPECT_EQ(f.Save().GetInt("Food_Level1", 0), 2);
    EXPECT_EQ(f.Save().GetInt("money", -1), 0);
    EXPECT_EQ(f.W("BtnLevelUp1/Title").text, "Food quality[Lv3]");
    EXPECT_EQ(f.W("BreathPanel/CountText").text, "0");
    EXPECT_EQ(f.Logged("sound:se_levelup"), 1);
    f.Forest().BtnLevelUpAccept();  // nothing is open
    EXPECT_EQ(f.Save().GetInt("Food_Level1", 0), 2);
    f.Frames(1);
    EXPECT_EQ(f.W("StatePanel/MoneyPanel/AddText").text, "-300");
    // This visit still draws with level 1's weights: 150 is case 1 ...
    EXPECT_EQ(f.NextPopUp(150).Child("Text").text, "1");
    // ... the next one with level 2's: 150 is case 2.
    f.Open();
    EXPECT_EQ(f.NextPopUp(150).Child("Text").text, "2");
}

TEST(ForestScreen, AtLevelTenBothLinesReadDashesAndNothingIsBought) {
    ForestFixture f("Japanese");
    f.Save().SetInt("Food_Level1", 10);
    f.Save().SetInt("Food_Level2", 10);
    // Money and breaths far above any price in the tables, so the refusal below can come only from
    // the top level.
    f.Data().money = 5'000'000;
    f.Data().ItemList[13] = 5'000;
    f.Open();
    f.Forest().BtnLevelUp();
    EXPECT_EQ(f.W("LevelUpPanel/Window/TitleText").text, "- 恵みの森の拡張 -");
    EXPECT_EQ(f.W("BtnLevelUp1/Title").text, "食料品質[LvMax]");
    EXPECT_EQ(f.W("BtnLevelUp2/Title").text, "食料庫[LvMax]");
    EXPECT_EQ(f.W("BtnLevelUp2/MoneyText").text, "----------");
    EXPECT_EQ(f.W("BtnLevelUp2/MaterialText").text, "-----");
    f.Forest().BtnLevelUpConf(1);
    f.Forest().BtnLevelUpConf(2);
    EXPECT_FALSE(f.W("LevelUpConfPanel").shown);
    // Still 0 after both attempts: no purchase is left waiting for an accept.
    EXPECT_EQ(f.Forest().levelUpCase, 0);
    EXPECT_EQ(f.Data().money, 5'000'000);
    EXPECT_TRUE(f.W("BtnPantry5").shown);
    EXPECT_EQ(f.W("BtnPantry5").sprite, "Form/Pantry10A");  // above level 7: always "A"
}

}  // namespace
