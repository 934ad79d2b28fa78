// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>

#include "app/AwaySummary.h"
#include "platform/MemoryStores.h"
#include "platform/StoredTimestamp.h"
#include "shell/home/Guild_Home_Controller.h"
#include "state/RealTime.h"
#include "tests/support/ScreenGeometry.h"
#include "tests/support/TestGame.h"

namespace {

using Place = AwayLine::Place;
using List = std::vector<std::int32_t>;

constexpr double kMinute = 60;

// A guild on memory stores and a fake clock; every moment is planted as the
// screens store it, `minutes` before now.
struct AwayGuild {
    MemorySaveStore save;
    MemoryPrefStore prefs;
    FakeClock clock{ticks::FromCivil(2026, 12, 24, 9, 0, 0)};
    DataStorage data{save};

    AwayGuild() { data.Load("English"); }
    void MarkAgo(const char* key, double minutes) {
        prefs.SetString(key,
                        stored_timestamp::Encode(clock.NowTicks() - static_cast<std::int64_t>(minutes * 60) * ticks::kPerSecond));
    }
    // The report, checking that reading it changed nothing in either store.
    AwayReport Read() {
        const auto save0 = save.Raw();
        const auto prefs0 = prefs.Raw();
        const auto commits = save.CommitCount();
        AwayReport r = ReadAwayReport(data, save, prefs, clock);
        EXPECT_EQ(save.Raw(), save0);
        EXPECT_EQ(prefs.Raw(), prefs0);
        EXPECT_EQ(save.CommitCount(), commits);
        return r;
    }
};

std::optional<AwayLine> Find(const AwayReport& r, Place p) {
    for (const AwayLine& l : r.lines)
        if (l.place == p) return l;
    return std::nullopt;
}

TEST(AwaySummary, MinutesAwayAreCountedFromTheHomesLastLeaving) {
    const std::pair<double, std::int64_t> cases[] = {{0, 0}, {29, 29}, {30, 30}, {7 * 24 * 60, 7 * 24 * 60}};
    for (auto [ago, counted] : cases) {
        AwayGuild g;
        g.MarkAgo(kHomeLeftKey, ago);
        EXPECT_EQ(g.Read().minutesAway, counted) << ago;
    }
    AwayGuild never;
    EXPECT_EQ(never.Read().minutesAway, -1);
}

struct PantryCase {
    int stored;
    double ago;
    std::int64_t amount;
    bool exact;
};

TEST(AwaySummary, ThePantryIsFullOrAtLeastWhatTheDrawsMustGive) {
    const PantryCase cases[] = {
        {100, 0, 100, true},   // full at level 1
        {150, 0, 100, true},   // overfull: the forest cuts it back
        {0, 10, 40, false},    // ten steps of 4, each at least one food
        {20, 180, 100, true},  // 90 steps of 8 fill it
        {30, 0, 30, true},     // no time away: as stored
    };
    for (const PantryCase& c : cases) {
        SCOPED_TRACE(c.stored);
        AwayGuild g;
        g.data.Total_Day = 2;
        g.prefs.SetInt("PantryFood", c.stored);
        g.MarkAgo("FoodLeaveDate", c.ago);
        std::optional<AwayLine> line = Find(g.Read(), Place::Forest);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->amount, c.amount);
        EXPECT_EQ(line->detail, 100);
        EXPECT_EQ(line->exact, c.exact);
    }
    AwayGuild closed;  // day 1: no forest yet
    closed.prefs.SetInt("PantryFood", 50);
    EXPECT_EQ(Find(closed.Read(), Place::Forest), std::nullopt);
}

TEST(AwaySummary, RipeMineSlotsAndTheNextToRipen) {
    AwayGuild g;
    g.data.QuestBossMax = 3;
    g.save.SetInt("Mine_Level2", 3);
    g.save.SetIntList("arMineSeedNo", {23, 23, 23, 0, 0, 0, 0, 0, 0, 0});
    g.save.SetIntList("arMineBonus", List(10, 0));
    g.save.SetIntList("arMineTime", {100, 700, 1200, 0, 0, 0, 0, 0, 0, 0});
    g.save.SetIntList("arMineMaxTime", {1200, 1200, 1200, 0, 0, 0, 0, 0, 0, 0});
    g.MarkAgo("MinePassageTime", 0);
    EXPECT_EQ(Find(g.Read(), Place::Mine), std::nullopt) << "nothing ripe yet";
    g.MarkAgo("MinePassageTime", 10);  // 600 seconds
    std::optional<AwayLine> line = Find(g.Read(), Place::Mine);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->amount, 1);
    EXPECT_EQ(line->detail, 100);  // slot 1 has 100 seconds left, slot 2 600
    g.MarkAgo("MinePassageTime", 20);
    line = Find(g.Read(), Place::Mine);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->amount, 3);
    EXPECT_EQ(line->detail, 0);
}

TEST(AwaySummary, TheGuildShopsSaleExactWhenAllSellsElseAnEstimate) {
    AwayGuild g;
    g.data.GuildShopLevel = 1;
    g.save.SetIntList("ShopItemList", {1, 2});
    g.save.SetIntList("ShopItemCnt", {20, 10});  // herbs at 10, potions at 50
    g.MarkAgo("GuildShopDate", 30);
    std::optional<AwayLine> line = Find(g.Read(), Place::GuildShop);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->amount, 30);
    EXPECT_EQ(line->detail, 20 * 10 + 10 * 50);
    EXPECT_TRUE(line->exact);
    g.MarkAgo("GuildShopDate", 15);  // 15 of the 30 pieces, drawn
    line = Find(g.Read(), Place::GuildShop);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->amount, 15);
    EXPECT_EQ(line->detail, 700 / 2);
    EXPECT_FALSE(line->exact);
}

TEST(AwaySummary, BarStoresAndTreasureBox) {
    AwayGuild g;
    g.MarkAgo("BarTime", 20);
    g.prefs.SetFloat("BarReloadTime", 1200);
    g.MarkAgo("GeneralFoodDate", 5);
    g.prefs.SetInt("FoodStock", 100);
    g.MarkAgo("ExchangeFoodDate", 5);
    g.prefs.SetInt("ExFoodStock", 500);  // already full: nothing new
    g.MarkAgo("BonusDate_Home", 14);
    AwayReport r = g.Read();
    ASSERT_NE(Find(r, Place::Bar), std::nullopt);
    ASSERT_NE(Find(r, Place::GeneralStore), std::nullopt);
    EXPECT_EQ(Find(r, Place::GeneralStore)->amount, 150);
    EXPECT_EQ(Find(r, Place::GeneralStore)->detail, 50);
    EXPECT_EQ(Find(r, Place::Exchange), std::nullopt);
    EXPECT_EQ(Find(r, Place::TreasureBox), std::nullopt);
    g.MarkAgo("BonusDate_Home", 15);
    g.prefs.SetFloat("BarReloadTime", 1300);
    r = g.Read();
    EXPECT_NE(Find(r, Place::TreasureBox), std::nullopt);
    EXPECT_EQ(Find(r, Place::Bar), std::nullopt) << "100 seconds still to wait";
}

// Set back, the clock counts nothing; forward again, only the time past the
// latest moment seen counts, once.
TEST(AwaySummary, AClockSetBackCountsNothingTwice) {
    AwayGuild g;
    g.data.Total_Day = 2;
    RealTime time(g.prefs, g.clock);
    time.Mark(kHomeLeftKey);
    time.Mark("FoodLeaveDate");
    time.Mark("BonusDate_Home");
    g.clock.AdvanceSeconds(-3 * 3600);
    AwayReport r = g.Read();
    EXPECT_EQ(r.minutesAway, 0);
    EXPECT_TRUE(r.lines.empty());
    g.clock.AdvanceSeconds(3 * 3600 + 10 * kMinute);
    r = g.Read();
    EXPECT_EQ(r.minutesAway, 10);
    ASSERT_NE(Find(r, Place::Forest), std::nullopt);
    EXPECT_EQ(Find(r, Place::Forest)->amount, 40);
    EXPECT_EQ(Find(r, Place::TreasureBox), std::nullopt);
}

// ---------------------------------------------------------------- the home

// The panel shows from 30 counted minutes on, and only with something waiting.
TEST(AwayPanel, ShowsFromThirtyMinutesAway) {
    const std::pair<double, bool> cases[] = {{0, false}, {29, false}, {30, true}, {7 * 24 * 60, true}};
    for (auto [ago, shown] : cases) {
        SCOPED_TRACE(ago);
        TestGame t;
        t.Save().SetString("eventName", "");
        t.Save().SetString("HelpFlg", "");
        const std::int64_t now = t.clock.NowTicks();
        const auto agoTicks = static_cast<std::int64_t>(ago * 60) * ticks::kPerSecond;
        t.Prefs().SetString(kHomeLeftKey, stored_timestamp::Encode(now - agoTicks));
        t.Prefs().SetString("BonusDate_Home", stored_timestamp::Encode(now - agoTicks - 15 * 60 * ticks::kPerSecond));
        t.Open("Guild_Home");
        EXPECT_EQ(t.W("AwayPanel").shown, shown);
        if (shown) {
            EXPECT_EQ(t.W("AwayPanel/Window/TitleText").text, "While you were away");
        }
    }
}

TEST(AwayPanel, ComesAfterTheMaidAndNotWhenSwitchedOff) {
    TestGame t("Japanese");
    t.Save().SetString("eventName", "");
    t.Save().SetString("HelpFlg", "");
    t.Save().SetString("FirstFormFlg", "S01");
    t.Prefs().SetString(kHomeLeftKey, stored_timestamp::Encode(t.clock.NowTicks() - 3600 * ticks::kPerSecond));
    t.Prefs().SetString("BonusDate_Home", stored_timestamp::Encode(t.clock.NowTicks() - 3600 * ticks::kPerSecond));
    t.Open("Guild_Home");
    EXPECT_TRUE(t.W("MaidPanel").shown);
    EXPECT_FALSE(t.W("AwayPanel").shown);
    t.Do("tap BtnMaidClose");
    EXPECT_TRUE(t.W("AwayPanel").shown);
    EXPECT_EQ(t.W("AwayPanel/Window/TitleText").text, "留守の間に");
    EXPECT_EQ(t.W("AwayTreasureBox/Text").text, "謎の宝箱：\n開けられます");

    t.Prefs().SetInt(kAwaySettingKey, 0);
    t.Prefs().SetString(kHomeLeftKey, stored_timestamp::Encode(t.clock.NowTicks() - 3600 * ticks::kPerSecond));
    t.Open("Guild_Home");
    EXPECT_FALSE(t.W("AwayPanel").shown);
}

// Back from the background while on the home: the time away is told there
// too, from 30 minutes on, and after the maid's notice when one is up.
TEST(AwayPanel, ShowsWhenTheGameComesBackOntoTheHome) {
    struct Case {
        const char* away;
        bool maid;
        bool shown;
    };
    const Case cases[] = {{"+10m", false, false}, {"+2h", false, true}, {"+2h", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.away) + (c.maid ? " maid" : ""));
        TestGame t;
        t.Save().SetString("eventName", "");
        t.Save().SetString("HelpFlg", "");
        t.Open("Guild_Home");
        ASSERT_FALSE(t.W("AwayPanel").shown) << "never left before";
        t.Do("pause");
        t.Do(std::string("clock ") + c.away);
        if (c.maid) {
            // The maid's notice is up when the game comes back.
            t.Data().FirstFormFlg = "S01";
            static_cast<Guild_Home_Controller&>(t.Current()).MaidJudgment();
            ASSERT_TRUE(t.W("MaidPanel").shown);
        }
        t.Do("resume");
        EXPECT_EQ(t.W("AwayPanel").shown, c.shown);
        if (c.shown) {
            EXPECT_EQ(t.W("AwayPanel/Window/TitleText").text, "While you were away");
            EXPECT_EQ(t.W("AwayTreasureBox/Text").text, "Treasure box:\nready to open");
        }
        if (c.maid) {
            t.Do("tap BtnMaidClose");
            EXPECT_TRUE(t.W("AwayPanel").shown) << "after the maid";
        }
    }
}

// All seven places waiting at once, in both languages: every row and text on
// the screen, readable, and apart from its neighbours.
TEST(AwayPanel, SevenRowsFitInBothLanguages) {
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        TestGame t(language);
        const std::int64_t now = t.clock.NowTicks();
        const auto ago = [now](int minutes) { return stored_timestamp::Encode(now - minutes * 60 * ticks::kPerSecond); };
        for (const char* k : {"eventName", "HelpFlg"}) t.Save().SetString(k, "");
        t.Save().SetInt("Total_Day", 2);
        t.Save().SetInt("QuestBossMax", 3);
        t.Save().SetInt("GuildShopLevel", 5);
        t.Save().SetInt("Mine_Level2", 3);
        t.Save().SetIntList("arMineSeedNo", {22, 24, 27, 0, 0, 0, 0, 0, 0, 0});
        t.Save().SetIntList("arMineBonus", List(10, 0));
        t.Save().SetIntList("arMineTime", {600, 900, 99000, 0, 0, 0, 0, 0, 0, 0});
        t.Save().SetIntList("arMineMaxTime", {1200, 12000, 99000, 0, 0, 0, 0, 0, 0, 0});
        t.Save().SetIntList("ShopItemList", {115, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        t.Save().SetIntList("ShopItemCnt", {99999, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        t.Prefs().SetInt("FoodStock", 0);
        t.Prefs().SetInt("ExFoodStock", 0);
        for (const char* k : {"FoodLeaveDate", "MinePassageTime", "GuildShopDate", "BarTime", "GeneralFoodDate",
                              "ExchangeFoodDate", "BonusDate_Home", kHomeLeftKey})
            t.Prefs().SetString(k, ago(600));
        t.Open("Guild_Home");
        ASSERT_TRUE(t.W("AwayPanel").shown);
        ScreenGeometry geo(t.Current().Root());
        const char* rows[] = {"AwayTreasureBox", "AwayForest",       "AwayMine",    "AwayGuildShop",
                              "AwayBar",         "AwayGeneralStore", "AwayExchange"};
        for (const char* row : rows) {
            SCOPED_TRACE(row);
            EXPECT_TRUE(t.W(row).shown);
            EXPECT_TRUE(geo.OnScreen(t.W(row)));
            EXPECT_TRUE(geo.FitsItsText(t.W(std::string(row) + "/Text")));
            EXPECT_TRUE(geo.FitsItsText(t.W(std::string(row) + "/BtnGo/Text")));
        }
        for (std::size_t i = 0; i + 1 < std::size(rows); ++i) EXPECT_TRUE(geo.Apart(t.W(rows[i]), t.W(rows[i + 1])));
        EXPECT_TRUE(geo.Apart(t.W(rows[6]), t.W("BtnAwayClose")));
        EXPECT_TRUE(geo.OnScreen(t.W("BtnAwayClose")));
        EXPECT_TRUE(geo.Apart(t.W("AwayPanel/Window"), t.W("StatePanel")));
    }
}

// The same save, played with the summary and without it, ends the same key
// by key once the forest, the mine and the guild shop have been opened.
TEST(AwayPanel, PlayingWithOrWithoutItEndsEqual) {
    auto play = [](bool summary) {
        auto t = std::make_unique<TestGame>("English", 7);
        const std::int64_t now = t->clock.NowTicks();
        const auto ago = [now](int minutes) { return stored_timestamp::Encode(now - minutes * 60 * ticks::kPerSecond); };
        for (const char* k : {"eventName", "HelpFlg"}) t->Save().SetString(k, "");
        t->Save().SetInt("Total_Day", 5);
        t->Save().SetInt("QuestBossMax", 3);
        t->Save().SetInt("GuildShopLevel", 1);
        t->Save().SetInt("Mine_Level2", 2);
        t->Save().SetIntList("arMineSeedNo", {23, 24, 0, 0, 0, 0, 0, 0, 0, 0});
        t->Save().SetIntList("arMineBonus", List(10, 0));
        t->Save().SetIntList("arMineTime", {600, 5000, 0, 0, 0, 0, 0, 0, 0, 0});
        t->Save().SetIntList("arMineMaxTime", {1200, 6000, 0, 0, 0, 0, 0, 0, 0, 0});
        t->Save().SetIntList("ShopItemList", {1, 31});
        t->Save().SetIntList("ShopItemCnt", {500, 300});
        t->Prefs().SetInt("PantryFood", 10);
        for (const char* k : {"FoodLeaveDate", "MinePassageTime", "GuildShopDate", kHomeLeftKey})
            t->Prefs().SetString(k, ago(45));
        t->Prefs().SetInt(kAwaySettingKey, summary ? 1 : 0);
        t->Open("Guild_Home");
        EXPECT_EQ(t->W("AwayPanel").shown, summary);
        for (const char* scene : {"ForestForm", "Guild_Home", "MineForm", "Guild_Home", "GuildShopForm", "Guild_Home"})
            t->Open(scene);
        // The setting itself differs, and with it the preference values a
        // save group carries along.
        t->Prefs().Raw().erase(kAwaySettingKey);
        t->Save().Raw().erase("GroupPrefs");
        return t;
    };
    auto with = play(true), without = play(false);
    EXPECT_EQ(with->Save().Raw(), without->Save().Raw());
    EXPECT_EQ(with->Prefs().Raw(), without->Prefs().Raw());
    EXPECT_EQ(with->Prefs().GetInt("PantryFood", -1), without->Prefs().GetInt("PantryFood", -2));
    EXPECT_NE(with->Save().GetIntList("ShopItemCnt", {}), (List{500, 300})) << "the shop did sell";
}

}  // namespace
