// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "shell/home/TreasureBox.h"
#include "tests/shell/home/HomeFixture.h"
#include "tests/support/RecordingRandom.h"
#include "tests/support/ScreenGeometry.h"

namespace {

constexpr double kMinute = 60;

TEST(GuildHomeTreasureBox, FirstVisitStoresNowAndShowsHelpOnce) {
    HomeFixture h;
    h.Data().HelpFlg = "[Home][Quest][Bar]";
    h.Open();
    EXPECT_EQ(h.StoredBonusDate(), stored_timestamp::Encode(h.Clock().NowTicks()));
    // Only the home's own mark is cut out; the marks of the other screens stay in the string.
    EXPECT_EQ(h.Data().HelpFlg, "[Quest][Bar]");
    EXPECT_EQ(h.Save().GetString("HelpFlg", ""), "[Quest][Bar]");
    EXPECT_TRUE(h.W("HelpPanel").shown);
    EXPECT_EQ(h.W("HelpPanel/Window/TitleText").text, "- Help -");
    EXPECT_NE(h.W("HelpText").text.find("System : You can quit the game."), std::string::npos);
    h.Home().BtnHelpClose();
    EXPECT_FALSE(h.W("HelpPanel").shown);

    // The next visit neither rewrites the moment nor opens the help.
    const std::string stored = h.StoredBonusDate();
    // Moves the clock on, so that a rewritten moment would differ from the stored one.
    h.Clock().AdvanceSeconds(3 * kMinute);
    h.Open();
    EXPECT_EQ(h.StoredBonusDate(), stored);
    EXPECT_FALSE(h.W("HelpPanel").shown);
}

TEST(GuildHomeTreasureBox, ShownAfterFifteenWholeMinutesNotFourteen) {
    HomeFixture h;
    h.Open();
    Widget& box = h.W("BtnBonus");
    // Open runs no frame and leaves the clock alone, so this is the very moment the home has
    // stored.
    const std::int64_t opened = h.Clock().NowTicks();
    h.Frames(1);
    EXPECT_FALSE(box.shown);
    // Counted from the opening and not from the current time, so the frame run above does not
    // shift the limit. The factor 1e7 turns seconds into ticks.
    h.Clock().Set(opened + static_cast<std::int64_t>((15 * kMinute - 0.1) * 1e7));  // 14:59.9
    // Calls the game directly, because Frames would also move the clock on after the frame.
    h.game.Frame(Game::kFrame);
    EXPECT_FALSE(box.shown);
    // 899.9 seconds are 14.998 minutes, and the fraction is cut off, not rounded.
    EXPECT_EQ(h.Home().BoxTimer().TimeCheck(), 14);
    h.Clock().Set(opened + static_cast<std::int64_t>(15 * kMinute * 1e7));
    h.game.Frame(Game::kFrame);
    EXPECT_TRUE(box.shown);
    EXPECT_FALSE(h.Home().BoxTimer().Running());
    h.Clock().AdvanceSeconds(60 * kMinute);
    h.Frames(1);
    EXPECT_TRUE(box.shown);  // stays until opened
}

TEST(GuildHomeTreasureBox, TimeAwayFromTheScreenCounts) {
    HomeFixture h;
    h.Open();
    h.game.Scenes().Load("QuestForm");
    h.game.Scenes().ApplyPendingLoad();
    EXPECT_GE(h.Prefs().SaveCount(), 1);  // the moment is made durable as the home closes
    // Another screen is open during these sixteen minutes, so only the stored moment can account
    // for them.
    h.Clock().AdvanceSeconds(16 * kMinute);
    h.Open();
    h.Frames(1);
    EXPECT_TRUE(h.W("BtnBonus").shown);
}

TEST(GuildHomeTreasureBox, ClockSetBackAndForwardAgainCountsNothingTwice) {
    HomeFixture h;
    h.Open();
    const std::string opened = h.StoredBonusDate();
    const std::int64_t start = h.Clock().NowTicks();
    // Puts the clock at a number of minutes from the first opening, before or after it, and runs
    // one frame so that the timer sees the new time.
    auto at = [&](double minutes) {
        h.Clock().Set(start + static_cast<std::int64_t>(minutes * kMinute * 1e7));
        h.game.Frame(Game::kFrame);
    };
    // Has to come before the step back: it makes minute 10 the latest moment seen, and the count
    // then holds at 10 while the clock is behind it.
    at(10);
    at(-6);  // sixteen minutes back
    EXPECT_EQ(h.StoredBonusDate(), opened);
    EXPECT_EQ(h.Home().BoxTimer().TimeCheck(), 10);
    at(10);  // and forward again: the same ten minutes, not twenty-six
    EXPECT_FALSE(h.W("BtnBonus").shown);
    at(14.9);
    EXPECT_FALSE(h.W("BtnBonus").shown);
    at(15);
    EXPECT_TRUE(h.W("BtnBonus").shown);

    // Opened, then the clock goes back 16 minutes and forward 16 again.
    h.Random().Ints({5, 5, 3, 20, 15});
    // Opened at minute 15, so the next box is due at minute 30. The steps to -1 and back to 15
    // must add nothing to that wait, and 29.9 is still only 14.9 minutes into it.
    h.Home().BtnBonus();
    EXPECT_TRUE(h.Random().Empty());
    at(-1);
    at(15);
    EXPECT_FALSE(h.W("BtnBonus").shown);
    at(29.9);
    EXPECT_FALSE(h.W("BtnBonus").shown);
    at(30);
    EXPECT_TRUE(h.W("BtnBonus").shown);
}

TEST(GuildHomeTreasureBox, AMomentAheadOfAnyMomentSeenRestartsTheTimerFromNow) {
    // A save from before the game kept the latest moment seen, opened while
    // the clock was an hour ahead.
    HomeFixture h;
    const std::int64_t now = h.Clock().NowTicks();
    h.Prefs().SetString(Guild_Home_Controller::kBonusDateKey,
                        stored_timestamp::Encode(now + static_cast<std::int64_t>(60 * kMinute * 1e7)));
    h.Open();
    h.game.Frame(Game::kFrame);
    // The frame did not move the clock, so the restarted moment is exactly the time read at the
    // top.
    EXPECT_EQ(h.StoredBonusDate(), stored_timestamp::Encode(now));
    EXPECT_EQ(h.Home().BoxTimer().TimeCheck(), 0);
    // 14 x 60 + 59 = 899 seconds, one short of the fifteen minutes.
    h.Clock().AdvanceSeconds(14 * kMinute + 59);
    h.game.Frame(Game::kFrame);
    EXPECT_FALSE(h.W("BtnBonus").shown);
    h.Clock().AdvanceSeconds(1);
    h.game.Frame(Game::kFrame);
    EXPECT_TRUE(h.W("BtnBonus").shown);
}

// With a below 20 and b below 10 the item is 12 and there is no pick. Otherwise the pick is the
// item's own number, except when a is at least 20 and b at least 40: there it counts in steps of
// two from 22, so a pick of 1 gives 24. The rows use values next to these limits, such as 19 and
// 20 for a, or 39 and 40 for b.
TEST(TreasureReward, ItemDraws) {
    struct Case {
        std::initializer_list<int> draws;  // a, b and the pick
        int item;
    } cases[] = {
        {{0, 9}, 12},       {{19, 10, 11}, 11}, {{19, 54, 10}, 10}, {{19, 55, 14}, 14},
        {{20, 39, 28}, 28}, {{99, 40, 0}, 22},  {{99, 99, 1}, 24},  {{50, 40, 2}, 26},
    };
    for (const Case& c : cases) {
        MemorySaveStore save;
        DataStorage data(save);
        data.Load("English");
        data.Guild_Member_ID = {0, 1};
        data.QuestListMax = 4;  // food 20 a member: F = 40, gain 120..199
        ScriptedRandom random;
        // The item's draws come first, then the count, the food and the mana. One draw too many or
        // too few for the item would shift all three and fail the checks below.
        random.Ints(c.draws).Ints({3, 150, 20});
        TreasureReward r = DrawTreasureReward(random, data);
        EXPECT_EQ(r.item, c.item);
        EXPECT_EQ(r.count, 3);
        EXPECT_EQ(r.food, 150);
        EXPECT_EQ(r.mana, 20);
        EXPECT_TRUE(random.Empty());
    }
}

// The food gain spans 3F .. 5F - 1 for F = the newest quest's food times the
// members; the draws are asked for exactly these ranges, in this order.
TEST(TreasureReward, DrawsFromTheRangesOfTheRules) {
    using Ranges = std::vector<std::pair<int, int>>;
    struct Case {
        int members, questListMax;
        std::initializer_list<int> draws;
        Ranges ranges;
    } cases[] = {
        // F = 5: food 15..24; a = 0, b = 0: the rank up potion, no pick.
        {1, 1, {0, 0, 1, 15, 10}, {{0, 99}, {0, 99}, {1, 3}, {15, 24}, {10, 20}}},
        // F = 40: food 120..199; a = 19, b = 10: potion 10 or 11.
        {2, 4, {19, 10, 11, 3, 199, 20}, {{0, 99}, {0, 99}, {10, 11}, {1, 3}, {120, 199}, {10, 20}}},
        // F = 3 x 150: food 1350..2249; a = 20, b = 39: any seed.
        {3, 23, {20, 39, 28, 2, 1350, 11}, {{0, 99}, {0, 99}, {22, 28}, {1, 3}, {1350, 2249}, {10, 20}}},
        // a = 99, b = 40: seed 22, 24 or 26 by a pick of 0..2; no members, no food draw.
        {0, 23, {99, 40, 2, 1, 10}, {{0, 99}, {0, 99}, {0, 2}, {1, 3}, {10, 20}}},
    };
    for (const Case& c : cases) {
        MemorySaveStore save;
        DataStorage data(save);
        data.Load("English");
        // Only the number of members matters for the food, so they can all have the same ID.
        data.Guild_Member_ID.assign(c.members, 0);
        data.QuestListMax = c.questListMax;
        ScriptedRandom scripted;
        scripted.Ints(c.draws);
        // Notes the bounds of each draw while the scripted numbers pass through. A wrong bound is
        // caught even if the number would fit: 15 lies in 15..24 as well as in 15..25.
        RecordingRandom random(scripted);
        DrawTreasureReward(random, data);
        EXPECT_EQ(random.ranges, c.ranges) << c.members << " members, quest " << c.questListMax;
        EXPECT_TRUE(scripted.Empty());
    }
}

TEST(GuildHomeTreasureBox, OpeningPaysWithinCapsAndRestartsTheTimer) {
    HomeFixture h;
    DataStorage& d = h.Data();
    d.mana = 9995;
    d.food = 9'999'990;
    d.ItemList[12] = 99'998;
    h.Open();
    h.Clock().AdvanceSeconds(15 * kMinute);
    h.Frames(1);
    ASSERT_TRUE(h.W("BtnBonus").shown);
    // a, b: the rank up potion; 3 of it; food from 15..24 (quest 1 costs 5, one member); 15 mana.
    h.Random().Ints({5, 5, 3, 20, 15});
    h.Home().BtnBonus();
    EXPECT_TRUE(h.Random().Empty());
    EXPECT_EQ(d.mana, 9999);
    EXPECT_EQ(d.food, 9'999'999);
    EXPECT_EQ(d.ItemList[12], 99'999);
    EXPECT_EQ(h.Save().GetInt("mana", 0), 9999);
    EXPECT_EQ(h.Save().GetIntList("ItemList", {})[12], 99'999);
    EXPECT_EQ(h.W("ManaText").text, "9999");
    EXPECT_FALSE(h.W("BtnBonus").shown);
    EXPECT_EQ(h.StoredBonusDate(), stored_timestamp::Encode(h.Clock().NowTicks()));
    Widget& panel = h.W("BonusPanel");
    EXPECT_TRUE(panel.shown);
    EXPECT_EQ(h.W("BonusPanel/Window/TitleText").text, "- Treasure Box -");
    EXPECT_EQ(h.W("BonusPanel/Window/ItemImage").sprite, "Item/012");
    // The lines and the amounts show what the caps let in, not what was drawn.
    EXPECT_EQ(h.W("BonusPanel/Window/ItemText1").text, "Manastone × 4");
    EXPECT_EQ(h.W("BonusPanel/Window/ItemText2").text, "Food × 9");
    EXPECT_EQ(h.W("BonusPanel/Window/ItemText3").text, "Rank up potion × 1");
    EXPECT_EQ(h.W("BonusPanel/Window/GetText").text, "You got the items.");
    EXPECT_EQ(h.W("FoodPanel/AddText").text, "");  // set on the next frame
    h.Frames(1);
    EXPECT_EQ(h.W("FoodPanel/AddText").text, "+9");
    EXPECT_EQ(h.W("ManaPanel/AddText").text, "+4");
    // The gains stay readable on the screen over their whole rise.
    for (int frame = 0; frame < 25; ++frame) {
        const ScreenGeometry g(h.game.Scenes().Current()->Root());
        for (const char* gain : {"FoodPanel/AddText", "ManaPanel/AddText"}) {
            EXPECT_TRUE(g.FitsItsText(h.W(gain))) << "frame " << frame;
            EXPECT_TRUE(g.TextOnScreen(h.W(gain))) << "frame " << frame;
        }
        h.Frames(1);
    }
    EXPECT_EQ(h.Sounds(Guild_Home_Controller::kEffectSound), 1);
    h.Home().BtnBonus();  // a second tap on the gone box gives nothing
    EXPECT_EQ(d.mana, 9999);
    h.Home().BtnBonusClose();
    EXPECT_FALSE(panel.shown);
    EXPECT_TRUE(h.Home().BoxTimer().Running());
    h.Clock().AdvanceSeconds(15 * kMinute);
    h.Frames(1);
    EXPECT_TRUE(h.W("BtnBonus").shown);
}

TEST(GuildHomeTreasureBox, GuildWithoutMembersGetsNoFood) {
    HomeFixture h;
    // Both lists are emptied, so that members and their states still match in number.
    h.Data().Guild_Member_ID.clear();
    h.Data().Guild_Member_State.clear();
    h.Open();
    h.Clock().AdvanceSeconds(15 * kMinute);
    h.Frames(1);
    const int food = h.Data().food;
    h.Random().Ints({50, 50, 0, 2, 10});  // a seed, 2 of it, no food draw, 10 mana
    h.Home().BtnBonus();
    // A food draw would have taken the 10 and left nothing for the mana.
    EXPECT_TRUE(h.Random().Empty());
    EXPECT_EQ(h.Data().food, food);
    // With a = 50 and b = 50 a pick of 0 stands for item 22.
    EXPECT_EQ(h.Data().ItemList[22], 2);
    // The food line is still written, with a zero, when there is no gain.
    EXPECT_EQ(h.W("BonusPanel/Window/ItemText2").text, "Food × 0");
}

TEST(GuildHomeTreasureBox, ResultTextsInBothLanguages) {
    struct Case {
        const char* language;
        const char* title;
        const char* mana;
        const char* food;
        const char* item;
        const char* got;
    } cases[] = {
        {"English", "- Treasure Box -", "Manastone × 12", "Food × 16", "Rank up potion × 1", "You got the items."},
        {"Japanese", "- 謎の宝箱 -", "魔石 × 12", "食料 × 16", "ランクアップの薬 × 1", "を手に入れました。"},
    };
    for (const Case& c : cases) {
        // The language goes into the services and the loaded data when the fixture is built, so
        // each row needs its own game.
        HomeFixture h(c.language);
        h.Open();
        h.Clock().AdvanceSeconds(15 * kMinute);
        h.Frames(1);
        h.Random().Ints({5, 5, 1, 16, 12});  // the rank up potion, 1 of it, 16 food, 12 mana
        h.Home().BtnBonus();
        EXPECT_EQ(h.W("BonusPanel/Window/TitleText").text, c.title);
        EXPECT_EQ(h.W("BonusPanel/Window/ItemText1").text, c.mana);
        EXPECT_EQ(h.W("BonusPanel/Window/ItemText2").text, c.food);
        EXPECT_EQ(h.W("BonusPanel/Window/ItemText3").text, c.item);
        EXPECT_EQ(h.W("BonusPanel/Window/GetText").text, c.got);
    }
}

}  // namespace

namespace {

TEST(TreasureBoxTimerRule, WholeMinutesTowardZero) {
    using C = TreasureBoxTimer::Change;
    constexpr std::int64_t kSec = 10'000'000;
    struct Case {
        double seconds;  // since the stored moment
        C change;
        int timeCheck;
    } cases[] = {
        {0, C::None, 0},     {59.9, C::None, 0}, {60, C::Hidden, 1},     {899.9, C::Hidden, 14},
        {900, C::Shown, 14}, {-30, C::None, 0},  {-60, C::Restarted, 0},
    };
    for (const Case& c : cases) {
        TreasureBoxTimer timer;
        const std::int64_t opened = 1'000'000 * kSec;
        timer.Start(opened);
        if (c.change == C::Shown) timer.Update(opened + 899 * kSec);
        const std::int64_t now = opened + static_cast<std::int64_t>(c.seconds * kSec);
        EXPECT_EQ(timer.Update(now), c.change) << c.seconds;
        EXPECT_EQ(timer.TimeCheck(), c.timeCheck) << c.seconds;
        EXPECT_EQ(timer.Running(), c.change != C::Shown) << c.seconds;
        EXPECT_EQ(timer.TimeBonus(), c.change == C::Restarted ? now : opened) << c.seconds;
    }
}

}  // namespace
