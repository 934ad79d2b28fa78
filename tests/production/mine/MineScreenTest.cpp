// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/Game.h"
#include "platform/MemoryStores.h"
#include "platform/StoredTimestamp.h"
#include "production/mine/MineController.h"
#include "tests/support/ScreenGeometry.h"

namespace {

using List = std::vector<std::int32_t>;

// The mine on in-memory stores with scripted draws and a fake clock.
struct MineFixture {
    explicit MineFixture(const std::string& language = "English") : game(Services(language)) {
        // The data is loaded here, before a test changes anything, so tests set money, mana and
        // items straight on Data(). An empty HelpFlg keeps the help panel from covering the
        // screen; the test of the help sets its own.
        game.Data().Load(language);
        game.Data().HelpFlg = "";
    }
    // Static because it runs while the game member is still being built. It swaps in the scripted
    // source that Random() later casts to.
    static Game::Services Services(const std::string& language) {
        Game::Services s = MemoryServices(language);
        s.random = std::make_unique<ScriptedRandom>();
        return s;
    }
    // One slot planted: seed, time left, full time (slot 0 unless given).
    void Plant(int seed, int left, int full, int slot = 0, int bonus = 0) {
        // Missing lists start as ten zeros and existing ones are kept, so planting several slots
        // adds up. Only the save store is written, not an open screen, so call this before Open.
        // The slot is used as an index without a check and must be 0 to 9.
        List seeds = Save().GetIntList("arMineSeedNo", List(10, 0)), times = Save().GetIntList("arMineTime", List(10, 0)),
             maxes = Save().GetIntList("arMineMaxTime", List(10, 0)), bonuses = Save().GetIntList("arMineBonus", List(10, 0));
        seeds[slot] = seed;
        times[slot] = left;
        maxes[slot] = full;
        bonuses[slot] = bonus;
        Save().SetIntList("arMineSeedNo", seeds);
        Save().SetIntList("arMineTime", times);
        Save().SetIntList("arMineMaxTime", maxes);
        Save().SetIntList("arMineBonus", bonuses);
    }
    // Stores the moment of leaving as the clock's present ticks less the given seconds, at
    // 10,000,000 ticks a second. A negative value puts the moment in the future, as after a clock
    // set back.
    void LeftAgo(double seconds) {
        Prefs().SetString("MinePassageTime",
                          stored_timestamp::Encode(Clock().NowTicks() - static_cast<std::int64_t>(seconds * 1e7)));
    }
    // Load only requests the scene; the second call carries the change out at once, without a
    // frame, so no growth tick has run when this returns.
    void Open() {
        game.Scenes().Load("MineForm");
        game.Scenes().ApplyPendingLoad();
    }
    // The clock moves after each frame by the same step, so that a moment stored on pause agrees
    // with the game time already played.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            game.Frame(Game::kFrame);
            Clock().AdvanceSeconds(Game::kFrame);
        }
    }
    // Throws std::bad_cast if the current scene is not the mine, so call it only after Open.
    MineController& Mine() { return dynamic_cast<MineController&>(*game.Scenes().Current()); }
    Widget& W(const std::string& path) { return game.Scenes().Current()->Root().Child(path); }
    Widget& Slot(int k, const std::string& child) { return W("MineObject" + std::to_string(k) + "/" + child); }
    DataStorage& Data() { return game.Data(); }
    // This cast and those below are unchecked: they hold only while Services supplies these very
    // types.
    ScriptedRandom& Random() { return static_cast<ScriptedRandom&>(*game.Svc().random); }
    FakeClock& Clock() { return static_cast<FakeClock&>(*game.Svc().clock); }
    MemorySaveStore& Save() { return static_cast<MemorySaveStore&>(*game.Svc().save); }
    MemoryPrefStore& Prefs() { return static_cast<MemoryPrefStore&>(*game.Svc().prefs); }
    RecordingAudio& Audio() { return static_cast<RecordingAudio&>(*game.Svc().audio); }
    // Counts exact matches, so an entry needs its prefix, as in "sound:se_ready".
    int Logged(const std::string& entry) {
        int n = 0;
        for (const std::string& e : Audio().log) n += e == entry;
        return n;
    }
    Game game;
};

TEST(MineScreen, OpensWithOneUsableEmptySlotAndTheHelpOnce) {
    MineFixture m;
    // Opening takes out the mine's own mark and leaves the forest's, so the help shows once.
    m.Data().HelpFlg = "[Forest][Mine]";
    m.Data().ItemList[14] = 3;
    m.Data().ItemList[21] = 4;
    m.Open();
    EXPECT_EQ(m.W("PlaceTitle/Text").text, "Moere mine");
    EXPECT_EQ(m.W("ItemPanel/TitleText").text, "Possession ore :");
    EXPECT_EQ(m.W("SoulPanel/NameText").text, "Ore soul");
    EXPECT_EQ(m.W("SoulPanel/CountText").text, "3");
    EXPECT_EQ(m.W("Text5").text, "4");
    EXPECT_TRUE(m.W("MineObject0").shown);
    // At field level 1 only slot 0 is shown.
    for (int k = 1; k < 10; ++k) EXPECT_FALSE(m.W("MineObject" + std::to_string(k)).shown) << k;
    EXPECT_TRUE(m.Slot(0, "ObjBtnSelect").shown);
    EXPECT_FALSE(m.Slot(0, "ObjTimeBar").shown);
    EXPECT_FALSE(m.W("BtnBonus").shown);
    EXPECT_TRUE(m.W("HelpPanel").shown);
    EXPECT_EQ(m.Save().GetString("HelpFlg", ""), "[Forest]");
    EXPECT_FALSE(m.Prefs().GetString("MinePassageTime", "").empty());  // stored on the first visit
    EXPECT_EQ(m.Audio().CurrentMusic(), "mine");
}

TEST(MineScreen, GrownWhileAwayIsReadyAtOnceWithTheReadySound) {
    MineFixture m;
    m.Plant(22, 500, 600);
    // 600 s away against 500 s left: the seed is ripe before any frame runs.
    m.LeftAgo(600);
    m.Open();
    EXPECT_TRUE(m.Slot(0, "ObjBtnMine").shown);
    EXPECT_FALSE(m.Slot(0, "ObjBtnShort").shown);
    EXPECT_FALSE(m.Slot(0, "ObjTimeBar").shown);
    EXPECT_EQ(m.Slot(0, "ObjBtnMine").sprite, "Icon/mine1");
    EXPECT_EQ(m.Logged("sound:se_ready"), 1);
    // Further frames must not play the ready sound again for a slot that is already ripe.
    m.Frames(60);
    EXPECT_EQ(m.Logged("sound:se_ready"), 1);
}

TEST(MineScreen, TicksOncePerSecondFromTheFirstFrame) {
    MineFixture m;
    m.Plant(24, 100, 600);  // odd times from an older growth level are kept
    m.LeftAgo(0);
    m.Open();
    EXPECT_EQ(m.Slot(0, "ObjTimeBar/Text").text, "1 m40 s");
    // The first frame ticks at once instead of waiting a full second: 100 s become 99. The bar
    // shows the part already grown, (600 - 99) / 600.
    m.Frames(1);
    EXPECT_EQ(m.Slot(0, "ObjTimeBar/Text").text, "1 m39 s");
    EXPECT_FLOAT_EQ(m.Slot(0, "ObjTimeBar/Fill").fill, 501.0f / 600.0f);
    EXPECT_EQ(m.Slot(0, "ObjBtnShort").sprite, "Item/024");
    m.Frames(30);
    EXPECT_EQ(m.Slot(0, "ObjTimeBar/Text").text, "1 m38 s");
}

TEST(MineScreen, AClockSetBackGivesNoGrowth) {
    MineFixture m;
    m.Plant(23, 900, 1'200);
    m.LeftAgo(-3600);  // left "an hour from now"
    m.Open();
    // The time away would be -3,600 s; it counts as none, so the 900 s neither shrink nor grow.
    EXPECT_EQ(m.Mine().Slots().time[0], 900);
    EXPECT_TRUE(m.Slot(0, "ObjBtnShort").shown);
}

TEST(MineScreen, PauseKeepsTheTimesAndResumeAddsTheTimeAway) {
    MineFixture m;
    m.Plant(25, 4'000, 7'200);
    m.LeftAgo(0);
    m.Open();
    m.Frames(1);  // 3,999
    m.game.Scenes().Pause();
    EXPECT_EQ(m.Save().GetIntList("arMineTime", {})[0], 3'999);
    // The moment of leaving is stored along with the times. Without it, resuming would count from
    // an older moment and take off time already played.
    EXPECT_EQ(m.Prefs().GetString("MinePassageTime", ""), stored_timestamp::Encode(m.Clock().NowTicks()));
    m.Clock().AdvanceSeconds(999);
    m.game.Scenes().Resume();
    // 3,999 s less the 999 s away leaves 3,000 s, which is 50 minutes.
    EXPECT_EQ(m.Mine().Slots().time[0], 3'000);
    EXPECT_EQ(m.Slot(0, "ObjTimeBar/Text").text, "50 m");
}

TEST(MineScreen, ShorteningCostsOneManastonePerStartedFiveMinutes) {
    MineFixture m;
    m.Plant(25, 4'000, 7'200);
    m.LeftAgo(0);
    // One short of the price: 4,000 s cost 14.
    m.Data().mana = 13;
    m.Open();
    m.Mine().BtnShort(0);
    ASSERT_TRUE(m.W("ShortPanel").shown);
    EXPECT_EQ(m.W("ShortPanel/Window/CostText").text, "14");
    EXPECT_EQ(m.W("ShortPanel/Window/CostText").color, colors::Red);
    EXPECT_EQ(m.W("ShortPanel/Window/MsgText").text, "Do you shorten the time to\nharvest using manastones?");
    // Accepting without enough mana changes nothing and leaves the panel open, so it has to be
    // closed by hand.
    m.Mine().BtnShortTime();
    EXPECT_TRUE(m.W("ShortPanel").shown);
    EXPECT_EQ(m.Data().mana, 13);
    m.Mine().BtnShortClose();
    m.Data().mana = 20;
    m.Frames(1);  // 3,999 s left: still 14, fixed when the panel opens
    m.Mine().BtnShort(0);
    EXPECT_EQ(m.W("ShortPanel/Window/CostText").color, colors::White);
    m.Mine().BtnShortTime();
    EXPECT_FALSE(m.W("ShortPanel").shown);
    // 20 - 14 = 6, and the save store already holds it.
    EXPECT_EQ(m.Save().GetInt("mana", 0), 6);
    // A full time of 0 with the seed still in place marks a ripe slot; Plant(22, 0, 0) sets up the
    // same state.
    EXPECT_EQ(m.Save().GetIntList("arMineMaxTime", {})[0], 0);
    EXPECT_TRUE(m.Slot(0, "ObjBtnMine").shown);
    EXPECT_EQ(m.Logged("sound:se_ready"), 1);
    // The "-14" beside the mana is checked only after a frame has run.
    m.Frames(1);
    EXPECT_EQ(m.W("StatePanel/ManaPanel/AddText").text, "-14");
}

// The seed ripens while the player reads the price: nothing is paid and the
// panel gives way to the harvest button.
TEST(MineScreen, ShortenPanelClosesWhenTheSlotRipenedMeanwhile) {
    MineFixture m;
    m.Plant(22, 2, 600);
    m.LeftAgo(0);
    m.Data().mana = 20;
    m.Open();
    m.Mine().BtnShort(0);
    EXPECT_EQ(m.W("ShortPanel/Window/CostText").text, "1");
    m.Frames(70);  // past two ticks
    ASSERT_TRUE(m.Slot(0, "ObjBtnMine").shown);
    // The price was worked out with 2 s left, but the slot is checked again on accepting, so the
    // mana stays at 20.
    m.Mine().BtnShortTime();
    EXPECT_FALSE(m.W("ShortPanel").shown);
    EXPECT_EQ(m.Data().mana, 20);
    EXPECT_EQ(m.Mine().CostMana, 0);
    // The one sound comes from the tick that ripened the seed; the refused purchase adds none.
    EXPECT_EQ(m.Logged("sound:se_ready"), 1);
}

TEST(MineScreen, PlantingFromTheSeedList) {
    MineFixture m;
    m.Data().ItemList[23] = 2;
    m.Data().ItemList[28] = 1;
    m.Open();
    m.Mine().BtnSelect(0);
    ASSERT_TRUE(m.W("SeedPanel").shown);
    EXPECT_EQ(m.W("SeedPanel/Window/TitleText").text, "Please select the seed.");
    // Find gives null for a missing widget, which is how the test sees that a seed not in stock
    // gets no node.
    EXPECT_EQ(m.W("SeedPanel").Find("SeedNode22"), nullptr);
    ASSERT_TRUE(m.W("SeedNode23").shown);
    EXPECT_EQ(m.W("SeedNode23/NameText").text, "Ore seed (L)");
    EXPECT_EQ(m.W("SeedNode23/TimeText").text, "Required time : 20 m");
    EXPECT_EQ(m.W("SeedNode28/TimeText").text, "Required time : 8 h");
    m.Mine().BtnSelectSeed(23);
    EXPECT_FALSE(m.W("SeedPanel").shown);
    // Planting takes one seed from stock and writes the slot to the save store at once; no frame
    // has to run.
    EXPECT_EQ(m.Data().ItemList[23], 1);
    EXPECT_EQ(m.Save().GetIntList("arMineSeedNo", {})[0], 23);
    EXPECT_TRUE(m.Slot(0, "ObjBtnShort").shown);
    EXPECT_FALSE(m.Slot(0, "ObjBtnSelect").shown);
    EXPECT_EQ(m.Slot(0, "ObjTimeBar/Text").text, "20 m");
    // A new seed has its full 1,200 s left, so the bar starts empty.
    EXPECT_FLOAT_EQ(m.Slot(0, "ObjTimeBar/Fill").fill, 0);
    EXPECT_EQ(m.Mine().MineCase, 0);
}

TEST(MineScreen, NoSeedsInStockShowNoNodes) {
    MineFixture m;
    m.Open();
    m.Mine().BtnSelect(0);
    ASSERT_TRUE(m.W("SeedPanel").shown);
    for (int seed = 22; seed <= 28; ++seed) EXPECT_EQ(m.W("SeedPanel").Find("SeedNode" + std::to_string(seed)), nullptr);
    EXPECT_EQ(m.W("SeedList").Child("EmptyText").text, "You have no seeds.");
    m.Mine().BtnSelectClose();
    EXPECT_FALSE(m.W("SeedPanel").shown);
}

TEST(MineScreen, HarvestSequenceThenTheDoubleYieldButton) {
    MineFixture m;
    // One more harvest brings this counter to 0, and the double-yield button shows at 0.
    m.Prefs().SetInt("AdsMineCnt", 1);
    m.Plant(27, 0, 0, 0, 1);
    m.LeftAgo(0);
    m.Data().mana = 50;
    m.Open();
    ASSERT_TRUE(m.Slot(0, "ObjBtnMine").shown);
    EXPECT_TRUE(m.Slot(0, "ObjBonus").shown);
    // The first 1 is the base count. The six drops are then 0 for ore soul (item 14) and 49, 50,
    // 150, 300 and 999 for items 21, 20, 19, 18 and 17, one each.
    m.Random().Ints({1, 0, 49, 50, 150, 300, 999});  // 1 x 3 x 2 drops
    m.Mine().BtnMine(0);
    EXPECT_TRUE(m.Random().Empty());
    EXPECT_EQ(m.Logged("sound:se_dig"), 1);
    EXPECT_EQ(m.Prefs().GetInt("AdsMineCnt", 0), 0);
    EXPECT_TRUE(m.W("BtnBonus").shown);
    // The ore is paid and saved on the tap itself; the animation that follows only shows it.
    // Leaving in the middle of it therefore loses nothing.
    EXPECT_EQ(m.Save().GetIntList("ItemList", {})[21], 1);
    // The button is still on its way out here, so the handler itself has to refuse the second tap.
    m.Mine().BtnMine(0);  // a second tap pays nothing
    EXPECT_EQ(m.Data().ItemList[21], 1);
    // The button grows three times 0.03 s apart, then the drops fly one by one.
    m.Frames(4);
    EXPECT_FALSE(m.Slot(0, "ObjBtnMine").shown);
    EXPECT_EQ(m.W("SoulPanel/CountText").text, "1");
    EXPECT_EQ(m.W("Text5").text, "1");
    m.Frames(60);
    EXPECT_TRUE(m.Slot(0, "ObjBtnSelect").shown);
    EXPECT_FALSE(m.Slot(0, "ObjBonus").shown);

    // The next countdown is drawn when the button is tapped, and 8 is stored as the new counter.
    m.Random().Ints({8});
    m.Mine().BtnBonus();
    EXPECT_FALSE(m.W("BtnBonus").shown);
    EXPECT_EQ(m.Prefs().GetInt("AdsMineCnt", 0), 8);
    // The bonus goes to slot 0 alone, the one slot open at field level 1.
    EXPECT_EQ(m.Save().GetIntList("arMineBonus", {}), (List{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(m.Slot(0, "ObjBonus").shown);
    EXPECT_EQ(m.Logged("sound:se_bonus"), 1);
}

// The "+1" over an ore counter comes to rest where the count stays
// readable.
TEST(MineScreen, HarvestedOreFloatsClearOfItsCount) {
    MineFixture m;
    m.Data().ItemList[16] = 12;
    m.Plant(22, 0, 0);
    m.LeftAgo(0);
    m.Open();
    m.Random().Ints({1, 500});  // one drop: Iron
    m.Mine().BtnMine(0);
    Widget* amount = nullptr;
    for (int i = 0; i < 40; ++i) {
        m.Frames(1);
        amount = m.W("Ore0").Find("AddText");
        if (amount && amount->localOffset.y > 24.9f) break;
    }
    ASSERT_NE(amount, nullptr);
    ASSERT_NEAR(amount->localOffset.y, 25.0f, 1e-3);
    EXPECT_EQ(amount->text, "+1");
    EXPECT_EQ(m.W("Text0").text, "13");
    ScreenGeometry geo(m.game.Scenes().Current()->Root());
    const Rect count = geo.DrawnText(m.W("Text0")), floating = geo.DrawnText(*amount);
    EXPECT_FALSE(ScreenGeometry::Overlap(count, floating)) << "count at y " << count.y << ".." << count.y + count.h
                                                           << ", amount at " << floating.y << ".." << floating.y + floating.h;
    EXPECT_TRUE(ScreenGeometry::Inside(floating, geo.Of(m.W("ItemPanel"))));
}

TEST(MineScreen, DoubleYieldButtonStaysAcrossVisitsUntilTapped) {
    MineFixture m;
    // The counter stays at 0 until the button is tapped, so a second opening shows it again.
    m.Prefs().SetInt("AdsMineCnt", 0);
    m.Open();
    EXPECT_TRUE(m.W("BtnBonus").shown);
    m.Open();
    EXPECT_TRUE(m.W("BtnBonus").shown);
}

TEST(MineScreen, BuyingTheFieldOpensTheNextSlotAtOnce) {
    MineFixture m;
    // Just enough for one step of the field: 500 of the 600 money and all 30 ore souls.
    m.Data().money = 600;
    m.Data().ItemList[14] = 30;
    m.Open();
    m.Mine().BtnLevelUp();
    EXPECT_EQ(m.W("LevelUpPanel/Window/TitleText").text, "- Extension of Moere Mine -");
    // Titles name the level to be bought, so a field at level 1 offers Lv2.
    EXPECT_EQ(m.W("BtnLevelUp2/Title").text, "Field[Lv2]");
    EXPECT_EQ(m.W("BtnLevelUp2/MoneyText").text, "500");
    EXPECT_EQ(m.W("BtnLevelUp1/Title").text, "Growth promotion[Lv2]");
    EXPECT_EQ(m.W("BtnLevelUp1/Text").text, "Shorter time to harvest. Increase yield.");
    m.Mine().BtnLevelUpConf(2);
    EXPECT_EQ(m.W("LevelUpConfPanel/Window/TitleText").text, "- Field[Lv2] -");
    m.Mine().BtnLevelUpAccept();
    EXPECT_TRUE(m.W("MineObject1").shown);
    EXPECT_TRUE(m.Slot(1, "ObjBtnSelect").shown);
    EXPECT_FALSE(m.W("MineObject2").shown);
    // The panel is still open and now offers the next step at its new price.
    EXPECT_EQ(m.W("BtnLevelUp2/Title").text, "Expansion[Lv3]");
    EXPECT_EQ(m.W("BtnLevelUp2/MoneyText").color, colors::Red);  // 2,000 now, 100 left
    EXPECT_EQ(m.Save().GetInt("Mine_Level2", 0), 2);
    EXPECT_EQ(m.Data().money, 100);
    EXPECT_EQ(m.W("SoulPanel/CountText").text, "0");
    // A level that cannot be paid for does not even open the confirmation.
    m.Mine().BtnLevelUpConf(1);  // 300 needed, 100 held
    EXPECT_FALSE(m.W("LevelUpConfPanel").shown);
}

TEST(MineScreen, JapaneseTextsAtLevelTen) {
    MineFixture m("Japanese");
    // Levels are written to the save store before opening, unlike money and items, which are set
    // on the live data.
    m.Save().SetInt("Mine_Level1", 10);
    m.Save().SetInt("Mine_Level2", 10);
    m.Open();
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(m.W("MineObject" + std::to_string(k)).shown) << k;
    m.Mine().BtnLevelUp();
    // At level 10 there is nothing left to buy: the title says LvMax and dashes stand in for the
    // prices.
    EXPECT_EQ(m.W("BtnLevelUp1/Title").text, "成長促進[LvMax]");
    EXPECT_EQ(m.W("BtnLevelUp2/Title").text, "苗床[LvMax]");
    EXPECT_EQ(m.W("BtnLevelUp1/MoneyText").text, "----------");
    EXPECT_EQ(m.W("BtnLevelUp1/MaterialText").text, "-----");
    EXPECT_EQ(m.W("PlaceTitle/Text").text, "モエレ鉱山");
}

}  // namespace
