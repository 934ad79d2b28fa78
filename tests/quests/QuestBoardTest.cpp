// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "quests/QuestController.h"
#include "state/MemberData.h"
#include "tests/support/ScreenGeometry.h"
#include "tests/support/TestGame.h"

namespace {

// A quest board on in-memory stores with a prepared roster.
struct Board {
    explicit Board(const std::string& language = "English") : t(language) {
        t.Data().Load(t.Device().LanguageName());
        t.Data().HelpFlg = "";
        t.Data().eventName = "";
    }
    // Members 0..n-1 with the given states; member i is level i + 1.
    void Roster(const std::vector<std::int32_t>& states) {
        // Existing ids are cleared first so that position, id and index into states agree; a
        // second call replaces the roster instead of adding to it.
        t.Data().Guild_Member_ID.clear();
        for (std::size_t i = 0; i < states.size(); ++i) {
            t.Data().Guild_Member_ID.push_back(static_cast<std::int32_t>(i));
            MemberData m;
            m.name = "Member" + std::to_string(i);
            // Keeps the picture number in 1 to 48: member 47 gets 48 and member 48 starts again at
            // 1.
            m.charaNo = static_cast<std::int32_t>(i % 48 + 1);
            m.level = static_cast<std::int32_t>(i + 1);
            // Writes a plain record for the id, so a test that needs special values must save its
            // own after calling Roster.
            SaveMember(t.Save(), static_cast<std::int32_t>(i), m);
        }
        t.Data().Guild_Member_State = states;
    }
    void Open() { t.Open("QuestForm"); }
    QuestController& Screen() { return static_cast<QuestController&>(t.Current()); }
    Widget& W(const std::string& path) { return t.W(path); }
    // Reads the live list, while StoredStates reads the saved one; a change that was not written
    // shows up only by looking at both. at() throws if the index is past the roster.
    std::int32_t State(int ind) { return t.Data().Guild_Member_State.at(ind); }
    std::vector<std::int32_t> StoredStates() { return t.Save().GetIntList("Guild_Member_State", {}); }
    Widget& Details() { return W("StatePanel/Window"); }
    bool DetailsShown() { return Details().ShownInTree(); }
    TestGame t;
};

TEST(QuestBoard, ListsTheOpenQuestsNewestFirst) {
    Board b;
    b.t.Data().QuestListMax = 3;
    b.t.Data().QuestClearList = {0, 0, 7};
    b.Roster({3, 3, 1});
    b.Open();
    EXPECT_EQ(b.t.Current().SceneName(), "QuestForm");
    EXPECT_EQ(b.W("PlaceTitle/Text").text, "Quest");
    EXPECT_EQ(b.t.Audio().CurrentMusic(), "quest");
    std::vector<std::string> shown;
    for (auto& node : b.W("QuestList").Content()->children)
        if (node->shown) shown.push_back(node->name);
    EXPECT_EQ(shown, (std::vector<std::string>{"QuestNode03", "QuestNode02", "QuestNode01"}));
    EXPECT_EQ(b.W("QuestNode03/Name").text, "03.Old mine");
    EXPECT_EQ(b.W("QuestNode03/FoodCnt").text, "15");
    EXPECT_EQ(b.W("QuestNode03/Reward").text, "Reward : 130G");
    EXPECT_EQ(b.W("QuestNode03/Join").text, "2 participants");
    EXPECT_EQ(b.W("QuestNode03/ProgressBar/Text").text, "Progress : 14%");
    EXPECT_NEAR(b.W("QuestNode03/ProgressBar/Fill").fill, 7.0f / 50, 1e-6);
    EXPECT_EQ(b.W("QuestNode03/BtnInfo").sprite, "Quest/quest03");
    EXPECT_FALSE(b.W("ButtonBoss").shown);
    for (const char* panel : {"ConfPanel", "QuestInfoPanel", "EventPanel", "HelpPanel"}) EXPECT_FALSE(b.W(panel).shown) << panel;
    EXPECT_FALSE(b.DetailsShown());
}

TEST(QuestBoard, JapaneseTexts) {
    Board b("Japanese");
    b.t.Data().QuestListMax = 2;
    // Quest 2 is full at 30 clears, so 3 of them make the 10% below.
    b.t.Data().QuestClearList = {0, 3};
    b.Roster({2, 0});
    b.Open();
    EXPECT_EQ(b.W("PlaceTitle/Text").text, "クエスト");
    EXPECT_EQ(b.W("QuestNode02/Name").text, "02.ヒツジ牧場");
    EXPECT_EQ(b.W("QuestNode02/Reward").text, "クエスト報酬：80G");
    EXPECT_EQ(b.W("QuestNode02/Join").text, "クエスト受付人数：1人");
    EXPECT_EQ(b.W("QuestNode02/ProgressBar/Text").text, "進行度：10%");
    b.t.Do("tap QuestNode02");
    EXPECT_EQ(b.W("ConfPanel/Title").text, "クエストを受けるメンバーを選んでください。");
    EXPECT_EQ(b.W("ConfPanel/BtnClose/Text").text, "とじる");
}

// Each member's tile tells who it is (name and job beside the portrait and
// level, readable in both languages) and a member's quest badge never lies
// over the portrait.
TEST(QuestBoard, MemberTilesShowNameAndJobAndKeepTheFaceClear) {
    for (const char* language : {"English", "Japanese"}) {
        Board b(language);
        b.t.Data().QuestListMax = 2;
        b.t.Data().QuestClearList = {0, 3};
        b.Roster({2, 0, 2, 0, 2});
        b.Open();
        b.t.Do("tap QuestNode02");
        ScreenGeometry geo(b.t.Current().Root());
        for (const char* panel : {"SelectNode00/Panel1", "SelectNode00/Panel2", "SelectNode01/Panel1"}) {
            Widget& tile = b.W(panel);
            EXPECT_FALSE(tile.Child("Name").text.empty()) << language;
            EXPECT_FALSE(tile.Child("Job").text.empty()) << language;
            for (const char* part : {"Image", "Name", "Job", "Level", "Quest"})
                EXPECT_TRUE(ScreenGeometry::Inside(geo.Of(tile.Child(part)), geo.Of(tile))) << panel << " " << part;
            for (const char* text : {"Name", "Job", "Level"}) EXPECT_TRUE(geo.FitsItsText(tile.Child(text))) << language;
            for (const char* other : {"Name", "Job", "Level", "Quest"})
                EXPECT_TRUE(geo.Apart(tile.Child("Image"), tile.Child(other)));
            EXPECT_TRUE(geo.Apart(tile.Child("Quest"), tile.Child("Level")));
            EXPECT_TRUE(geo.Apart(tile.Child("Name"), tile.Child("Job")));
        }
        EXPECT_EQ(b.W("SelectNode00/Panel1/Name").text, "Member0");
    }
}

TEST(QuestBoard, TapAssignsAndSecondTapFrees) {
    Board b;
    b.t.Data().QuestListMax = 5;
    b.Roster({0, 0});
    b.Open();
    b.t.Do("tap QuestNode05");
    ASSERT_TRUE(b.W("ConfPanel").shown);
    EXPECT_EQ(b.W("ConfPanel/Name").text, "05.Poison marshes");
    EXPECT_EQ(b.W("ConfPanel/Reward").text, "Reward : 300G");
    EXPECT_EQ(b.W("ConfPanel/FoodCnt").text, "25");
    EXPECT_EQ(b.W("ConfPanel/Title").text, "Please choose a member to receive the quest.");
    // Panels count from 1 within a row of four, so Panel2 here is member 1, whose level is 2.
    EXPECT_EQ(b.W("SelectNode00/Panel2/Level").text, "Lv2");
    EXPECT_FALSE(b.W("SelectNode00/Panel3").shown) << "past the end of the roster";

    const std::vector<std::string> select = {"sound:se_select"};
    // Toggling has to set the live state, the save and the panel's picture together; the second
    // tap must undo all three with the same single sound.
    EXPECT_EQ(b.t.Played("tap SelectNode00/Panel2"), select);
    EXPECT_EQ(b.State(1), 5);
    EXPECT_EQ(b.StoredStates(), (std::vector<std::int32_t>{0, 5}));
    EXPECT_EQ(b.W("SelectNode00/Panel2/Quest").sprite, "Quest/quest05");

    EXPECT_EQ(b.t.Played("tap SelectNode00/Panel2"), select);
    EXPECT_EQ(b.State(1), 0);
    EXPECT_EQ(b.StoredStates(), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(b.W("SelectNode00/Panel2/Quest").sprite, "Others/NoneImage");
}

TEST(QuestBoard, TapInAnotherQuestsPanelMovesTheMember) {
    Board b;
    b.t.Data().QuestListMax = 5;
    b.Roster({3});
    b.Open();
    b.t.Do("tap QuestNode05");
    EXPECT_EQ(b.W("SelectNode00/Panel1/Quest").sprite, "Quest/quest03");
    // The member goes from 3 straight to 5 with one tap. Only a tap under the quest it already has
    // would free it.
    b.t.Do("tap SelectNode00/Panel1");
    EXPECT_EQ(b.State(0), 5);
    EXPECT_EQ(b.StoredStates(), std::vector<std::int32_t>{5});
}

TEST(QuestBoard, LongPressShowsTheMemberAndChangesNothing) {
    Board b;
    b.Roster({0, 0});
    MemberData m;
    m.name = "Anna";
    m.charaNo = 7;
    m.level = 12;
    m.rank = 3;
    m.job = 2;
    m.tensei = 1;
    m.weapon = 4;
    m.atk = 41;
    m.hp = 100;
    m.skill2 = 2;
    m.sLv2 = 25;
    SaveMember(b.t.Save(), 1, m);
    b.Open();
    b.t.Do("tap QuestNode01");
    b.t.Do("hold SelectNode00/Panel2 0.6");
    EXPECT_EQ(b.State(1), 0) << "a long press does not toggle";
    ASSERT_TRUE(b.DetailsShown());
    Widget& d = b.Details();
    EXPECT_EQ(d.Child("Name").text, "Name : Anna");
    EXPECT_EQ(d.Child("Level").text, "Lv:12");
    EXPECT_EQ(d.Child("Tensei").text, "+1");
    EXPECT_EQ(d.Child("Job").text, "Job : Warrior");
    // 41 raised by the 25% of the second skill is 51.25, shown as 51. Cyan marks the raised value,
    // while HP has no skill behind it and stays white.
    EXPECT_EQ(d.Child("ATK").text, "ATK : 51");
    EXPECT_EQ(d.Child("ATK").color, colors::Cyan);
    EXPECT_EQ(d.Child("HP").text, "HP : 100");
    EXPECT_EQ(d.Child("HP").color, colors::White);
    EXPECT_EQ(d.Child("Skill2").text, "Skill[2] : ATK +25%");
    EXPECT_EQ(d.Child("Image").sprite, "Member/chara07");
    EXPECT_EQ(d.Child("Rank").sprite, "Icon/rank3");
    // The weapon's level goes into the text; the number in the picture's name is not the level.
    EXPECT_EQ(d.Child("Weapon").sprite, "Icon/weapon2");
    EXPECT_EQ(d.Child("Weapon/Text").text, "Lv4");

    b.t.Do("tap StatePanel/Window/BtnClose");
    EXPECT_FALSE(b.DetailsShown());
    b.t.Do("hold SelectNode00/Panel2 0.3");
    EXPECT_EQ(b.State(1), 1) << "released before 0.6 s: a tap";
    EXPECT_FALSE(b.DetailsShown());
}

TEST(QuestBoard, JapaneseDetails) {
    Board b("Japanese");
    b.Roster({0});
    MemberData m;
    m.name = "アンナ";
    m.skill1 = 1;
    m.sLv1 = 10;
    m.hp = 30;
    SaveMember(b.t.Save(), 0, m);
    b.Open();
    b.t.Do("tap QuestNode01");
    b.t.Do("hold Panel1 0.7");
    Widget& d = b.Details();
    EXPECT_EQ(d.Child("Name").text, "名前：アンナ");
    EXPECT_EQ(d.Child("Level").text, "Lv：1");
    // 30 plus the 10% of the first skill is 33.
    EXPECT_EQ(d.Child("HP").text, "HP：33");
    EXPECT_EQ(d.Child("DEF").text, "守備力：0");
    EXPECT_EQ(d.Child("Skill1").text, "スキル１：HP +10%");
    EXPECT_EQ(d.Child("Skill3").text, "スキル３：なし");
}

// The limit holds for each axis alone: 3 and -3 together cover about 4.2 units, yet still count as
// a tap, while 4 on one axis does not. A drag that goes too far neither toggles nor opens the
// details.
TEST(QuestBoard, ADragOfMoreThanThreeUnitsTogglesNothing) {
    struct Case {
        const char* drag;
        std::int32_t state;
    } cases[] = {{"4 0", 0}, {"0 -4", 0}, {"-30 12", 0}, {"3 -3", 1}};
    for (const Case& c : cases) {
        Board b;
        b.Roster({0});
        b.Open();
        b.t.Do("tap QuestNode01");
        b.t.Do(std::string("drag Panel1 ") + c.drag);
        EXPECT_EQ(b.State(0), c.state) << c.drag;
        EXPECT_FALSE(b.DetailsShown()) << c.drag;
    }
}

// Press, release and the frame's look at the touch may come in either order
// within a frame: a short press still toggles, a long one still only shows.
TEST(QuestBoard, PressAndReleaseInEitherOrderWithinTheFrame) {
    struct Case {
        bool pressBeforeFrame, releaseBeforeFrame;
        int heldFrames;
        std::int32_t state;
        bool details;
    } cases[] = {{true, true, 2, 1, false}, {false, false, 2, 1, false}, {true, false, 2, 1, false}, {false, true, 2, 1, false},
                 {true, true, 24, 0, true}, {false, false, 24, 0, true}, {true, false, 24, 0, true}, {false, true, 24, 0, true}};
    for (const Case& c : cases) {
        Board b;
        b.Roster({0});
        b.Open();
        b.t.Do("tap QuestNode01");
        Widget& panel = b.W("SelectNode00/Panel1");
        TouchState& touch = b.t.game.Input().touch;
        touch = {TouchPhase::Began, 100, 500};
        if (c.pressBeforeFrame) panel.onPressDown();
        b.t.Frames(1);
        if (!c.pressBeforeFrame) panel.onPressDown();
        b.t.Frames(c.heldFrames);
        touch.phase = TouchPhase::Ended;
        if (c.releaseBeforeFrame) panel.onPressUp();
        b.t.Frames(1);
        if (!c.releaseBeforeFrame) panel.onPressUp();
        const std::string what =
            std::to_string(c.pressBeforeFrame) + std::to_string(c.releaseBeforeFrame) + " held " + std::to_string(c.heldFrames);
        EXPECT_EQ(b.State(0), c.state) << what;
        EXPECT_EQ(b.DetailsShown(), c.details) << what;
    }
}

// A press held for exactly 0.6 s is long. At 30 frames a second the count
// never lands on 0.6 (eighteen frames leave it a hair past), so the frames here
// are 0.3 s long, which sum to it exactly.
TEST(QuestBoard, APressHeldForExactlyTheThresholdIsLong) {
    struct Case {
        float second;  // the second frame's length after a first of 0.3 s
        std::int32_t state;
        bool details;
    } cases[] = {{0.3f, 0, true}, {0.29f, 1, false}};
    for (const Case& c : cases) {
        Board b;
        b.Roster({0});
        b.Open();
        b.t.Do("tap QuestNode01");
        Widget& panel = b.W("SelectNode00/Panel1");
        TouchState& touch = b.t.game.Input().touch;
        touch = {TouchPhase::Began, 100, 500};
        panel.onPressDown();
        // 0.3 + 0.3 reaches 0.6 and opens the details with the finger still down. 0.3 + 0.29 is
        // 0.59, which stays a tap.
        b.t.game.Frame(0.3f);
        b.t.game.Frame(c.second);
        EXPECT_EQ(b.DetailsShown(), c.details) << "held " << 0.3f + c.second;
        touch.phase = TouchPhase::Ended;
        panel.onPressUp();
        // A frame of no length lets the screen see the release without adding to the time held.
        b.t.game.Frame(0.0f);
        EXPECT_EQ(b.State(0), c.state) << "held " << 0.3f + c.second;
        EXPECT_EQ(b.DetailsShown(), c.details) << "held " << 0.3f + c.second;
    }
}

TEST(QuestBoard, BossPartyTakesFiveMembers) {
    Board b;
    b.t.Data().QuestBoss = 1;
    b.t.Data().QuestClearList = {20};
    b.Roster({0, 0, 0, 0, 0, 0});
    b.Open();
    ASSERT_TRUE(b.W("ButtonBoss").shown);
    EXPECT_EQ(b.W("ButtonBoss/Name").text, "Wolf");
    b.t.Do("tap ButtonBoss");
    EXPECT_EQ(b.W("ConfPanel/Name").text, "Wolf");
    EXPECT_EQ(b.W("ConfPanel/Title").text, "Please choose up to 5 members to receive the quest.");
    EXPECT_EQ(b.W("ConfPanel/Reward").text, "Boss Battle");
    EXPECT_EQ(b.W("ConfPanel/Picture").sprite, "Icon/btn_boss");
    EXPECT_EQ(b.W("ConfPanel/FoodCnt").text, "20");
    for (const char* p :
         {"SelectNode00/Panel1", "SelectNode00/Panel2", "SelectNode00/Panel3", "SelectNode00/Panel4", "SelectNode01/Panel1"})
        EXPECT_EQ(b.t.Played(std::string("tap ") + p), std::vector<std::string>{"sound:se_select"}) << p;
    EXPECT_TRUE(b.t.Played("tap SelectNode01/Panel2").empty()) << "a refused member plays nothing";
    EXPECT_EQ(b.StoredStates(), (std::vector<std::int32_t>{100, 100, 100, 100, 100, 0})) << "the sixth is refused";
    EXPECT_EQ(b.W("SelectNode01/Panel2/Quest").sprite, "Others/NoneImage");
    EXPECT_EQ(b.W("SelectNode01/Panel1/Quest").sprite, "Icon/btn_boss");
    b.t.Do("tap SelectNode00/Panel1");  // taking one off is always allowed
    b.t.Do("tap SelectNode01/Panel2");
    EXPECT_EQ(b.StoredStates(), (std::vector<std::int32_t>{0, 100, 100, 100, 100, 100}));
}

TEST(QuestBoard, AFullBossPartyStillLetsAMemberMoveToARegularQuest) {
    Board b;
    b.t.Data().QuestBoss = 1;
    // The party is full with five at 100, but the limit concerns joining it; applied to the tap
    // below, it would keep a member from leaving for another quest.
    b.Roster({100, 100, 100, 100, 100, 1});
    b.Open();
    b.t.Do("tap QuestNode01");
    b.t.Do("tap SelectNode00/Panel1");  // a party member moves to a regular quest
    EXPECT_EQ(b.StoredStates(), (std::vector<std::int32_t>{1, 100, 100, 100, 100, 1}));
}

TEST(QuestBoard, BossIsCalledWhenTheNewestQuestIsFull) {
    struct Case {
        std::int32_t listMax, clears, boss, bossMax;
        bool called;
    } cases[] = {{1, 20, 0, 0, true},
                 {1, 19, 0, 0, false},
                 {1, 25, 0, 1, false},
                 {2, 30, 1, 1, false}};  // quest 1's boss still waits: quest 2's is not called
    for (const Case& c : cases) {
        Board b;
        b.t.Data().QuestListMax = c.listMax;
        b.t.Data().QuestClearList = std::vector<std::int32_t>(c.listMax, c.clears);
        b.t.Data().QuestBoss = c.boss;
        b.t.Data().QuestBossMax = c.bossMax;
        b.Roster({0});
        b.Open();
        const std::int32_t boss = c.called ? c.listMax : c.boss;
        EXPECT_EQ(b.t.Data().QuestBoss, boss) << c.clears;
        EXPECT_EQ(b.t.Save().GetInt("QuestBossID", -1), c.called ? c.listMax : -1) << c.clears;
        EXPECT_EQ(b.W("ButtonBoss").shown, boss > 0);
        EXPECT_EQ(b.W("EventPanel").shown, c.called);
        const bool notice = std::find(b.t.Audio().log.begin(), b.t.Audio().log.end(), "sound:se_notice") != b.t.Audio().log.end();
        EXPECT_EQ(notice, c.called);
        if (c.called) {
            EXPECT_EQ(b.W("EventPanel/Window/MsgText").text, "A boss appeared in\nTown road.\nPlease to subdue the boss.");
            b.t.Do("tap EventPanel/Window/BtnClose");
            EXPECT_FALSE(b.W("EventPanel").shown);
        }
    }
}

TEST(QuestBoard, JapaneseBossNotice) {
    Board b("Japanese");
    b.t.Data().QuestListMax = 2;
    b.t.Data().QuestClearList = {20, 30};
    b.t.Data().QuestBossMax = 1;
    b.Roster({0});
    b.Open();
    EXPECT_EQ(b.t.Data().QuestBoss, 2);
    EXPECT_EQ(b.W("EventPanel/Window/MsgText").text, "ヒツジ牧場に\nボスが出現しました。\n討伐をお願いします。");
}

TEST(QuestBoard, BonusNodeOfferedWhenItsCountIsOut) {
    struct Case {
        // The count is out at 0 or below. The number 77 has no node of its own and falls to
        // QuestNode52.
        std::int32_t cnt, no;
        const char* node;  // nullptr: none
        const char* name;
    } cases[] = {{0, 51, "QuestNode51", "??.Metallic golem"},
                 {-3, 50, "QuestNode50", "??.Manastone slime"},
                 {0, 52, "QuestNode52", "??.Demon's nest"},
                 {0, 77, "QuestNode52", "??.Demon's nest"},
                 {1, 51, nullptr, nullptr}};
    for (const Case& c : cases) {
        Board b;
        b.t.Data().QuestBonusCnt = c.cnt;
        b.t.Data().QuestBonusNo = c.no;
        b.Roster({51, 0});
        b.Open();
        // All three nodes are checked each time, so a second bonus node shown by mistake would be
        // noticed; with a null node none may be shown.
        for (const char* n : {"QuestNode50", "QuestNode51", "QuestNode52"})
            EXPECT_EQ(b.W(n).shown, c.node && std::string(n) == c.node) << n << " for " << c.no;
        if (!c.node) continue;
        const std::string node = c.node;
        EXPECT_EQ(b.W(node + "/Name").text, c.name);
        EXPECT_EQ(b.W(node + "/Reward").text, "Bonus quest");
        EXPECT_EQ(b.W(node + "/FoodCnt").text, "100");
        EXPECT_FALSE(b.W(node + "/ProgressBar").shown);
        // The bonus node comes before the regular quests.
        Widget& items = *b.W("QuestList").Content();
        auto shownFirst = std::find_if(items.children.begin(), items.children.end(), [](auto& w) { return w->shown; });
        EXPECT_EQ((*shownFirst)->name, node);
    }
}

TEST(QuestBoard, BonusSelectionAssignsTheBonusNumber) {
    Board b;
    b.t.Data().QuestBonusCnt = 0;
    b.t.Data().QuestBonusNo = 51;
    b.Roster({0});
    b.Open();
    b.t.Do("tap QuestNode51");
    EXPECT_EQ(b.W("ConfPanel/Name").text, "??.Metallic golem");
    EXPECT_EQ(b.W("ConfPanel/Reward").text, "Bonus quest");
    b.t.Do("tap Panel1");
    EXPECT_EQ(b.State(0), 51);
    EXPECT_EQ(b.W("Panel1/Quest").sprite, "Quest/quest51");
    b.t.Do("tap ConfPanel/BtnClose");
    EXPECT_EQ(b.W("QuestNode51/Join").text, "1 participant");
}

TEST(QuestBoard, TogglesUpdateTheDailyFoodAndClosingRewritesParticipants) {
    Board b;
    b.t.Data().QuestListMax = 3;
    // Three wait and one is on quest 1, which costs 5 food a member, so the bar starts at 5 and 3
    // / 4.
    b.Roster({0, 0, 0, 1});
    b.Open();
    EXPECT_EQ(b.W("CostText").text, "5");
    EXPECT_EQ(b.W("WaitText").text, "3 / 4");
    b.t.Do("tap QuestNode02");
    b.t.Do("tap SelectNode00/Panel1");
    EXPECT_EQ(b.W("CostText").text, "15") << "5 for quest 1 and 10 for the member on quest 2";
    EXPECT_EQ(b.W("WaitText").text, "2 / 4");
    b.t.Do("tap SelectNode00/Panel2");
    // Before this tap the total is 5 + 10 + 10 = 25; moving the member off quest 1 swaps its 5 for
    // 10, giving 30, and the number waiting stays at 1.
    b.t.Do("tap SelectNode00/Panel4");  // from quest 1 to quest 2
    EXPECT_EQ(b.W("CostText").text, "30") << "the status bar follows every toggle";
    EXPECT_EQ(b.W("WaitText").text, "1 / 4");
    b.t.Do("tap SelectNode00/Panel4");  // and back to waiting
    EXPECT_EQ(b.W("CostText").text, "20");
    EXPECT_EQ(b.W("WaitText").text, "2 / 4");
    b.t.Do("tap SelectNode00/Panel4");
    b.t.Do("tap ConfPanel/BtnClose");
    EXPECT_FALSE(b.W("ConfPanel").shown);
    EXPECT_EQ(b.W("ConfPanel/MemberList").Content()->children.size(), 0u) << "the rows are gone";
    EXPECT_EQ(b.W("CostText").text, "30") << "three members on quest 2 at 10 food each";
    EXPECT_EQ(b.t.Data().GetQuestTotalFood(), 30);
    EXPECT_EQ(b.W("WaitText").text, "1 / 4");
    EXPECT_EQ(b.W("QuestNode02/Join").text, "3 participants");
    EXPECT_EQ(b.W("QuestNode01/Join").text, "0 participants");
}

TEST(QuestBoard, MissingRecordShowsLevelOneAndUnlistedRecordsAreHidden) {
    Board b;
    b.Roster({0, 0, 0});
    // No record at all is not the same as a record of level 0: the first still gets a panel with
    // level 1 and picture 00, the second is hidden.
    b.t.Save().Delete(MemberKey(1));
    MemberData unlisted;
    unlisted.level = 0;
    SaveMember(b.t.Save(), 2, unlisted);
    b.Open();
    b.t.Do("tap QuestNode01");
    EXPECT_TRUE(b.W("SelectNode00/Panel2").shown);
    EXPECT_EQ(b.W("SelectNode00/Panel2/Level").text, "Lv1");
    EXPECT_EQ(b.W("SelectNode00/Panel2/Image").sprite, "Member/chara00");
    EXPECT_FALSE(b.W("SelectNode00/Panel3").shown);
}

TEST(QuestBoard, ThirtyTwoMembersFitInRowsThatScroll) {
    for (const char* language : {"English", "Japanese"}) {
        Board b(language);
        // 32 members in rows of four make 8 rows, SelectNode00 to SelectNode07, and the last panel
        // is member 31 at level 32.
        b.Roster(std::vector<std::int32_t>(32, 0));
        b.Open();
        b.t.Do("tap QuestNode01");
        Widget& rows = *b.W("ConfPanel/MemberList").Content();
        ASSERT_EQ(rows.children.size(), 8u);
        EXPECT_EQ(rows.children.back()->name, "SelectNode07");
        EXPECT_EQ(b.W("SelectNode07/Panel4/Level").text, "Lv32");
        b.t.Do("tap SelectNode07/Panel4");
        EXPECT_EQ(b.State(31), 1);

        std::vector<Placed> placed;
        // placed receives a rectangle and a clip for widgets laid out on a 640 by 1136 canvas; the
        // two of interest are then found by address.
        LayoutTree(b.t.Current().Root(), {0, 0, 640, 1136}, placed);
        // Both start at zero, so a widget missing from the layout fails the checks on last.w and
        // list.y below.
        Rect list{}, last{};
        for (auto& p : placed) {
            if (p.widget == &b.W("ConfPanel/MemberList")) list = p.rect;
            if (p.widget == &b.W("SelectNode07/Panel4")) last = p.rect;
            // Nothing the player sees sticks out of the canvas.
            if (p.widget->ShownInTree() && p.clip.w > 0) {
                // Only the sides are checked, as the rows are expected to run past the list's
                // height. Half a unit is left for rounding.
                EXPECT_GE(p.rect.x, -0.5f) << p.widget->Path();
                EXPECT_LE(p.rect.x + p.rect.w, 640.5f) << p.widget->Path();
            }
        }
        EXPECT_GT(ContentExtent(rows), list.h) << "the rows scroll";
        EXPECT_GE(last.w, 64.0f) << "a touch target";
        // y grows upward, so the lowest tenth of the canvas, 113.6 units, belongs to the bar and
        // the list must start above it.
        EXPECT_GE(list.y, 1136 * 0.1f) << "above the bottom bar";
    }
}

TEST(QuestBoard, QuestInformationListsMonstersAndDrops) {
    Board b;
    b.t.Data().QuestListMax = 14;
    // Quest 1 is full at 20 clears, so 10 show as 50%.
    b.t.Data().QuestClearList = {10};
    b.t.Data().QuestBonusCnt = 0;
    b.t.Data().QuestBonusNo = 50;
    b.Roster({0});
    b.Open();
    b.t.Do("tap QuestNode01/BtnInfo");
    // The same window serves each quest, so the reference stays good across openings, and texts
    // from the previous quest have to be cleared: quest 14 fills four monsters, after which the
    // bonus quest must show one.
    Widget& info = b.W("QuestInfoPanel/Window");
    ASSERT_TRUE(info.ShownInTree());
    EXPECT_EQ(info.Child("Title").text, "- Quest information -");
    EXPECT_EQ(info.Child("MonsterTitle").text, "Monster : ");
    EXPECT_EQ(info.Child("DropTitle").text, "Drop items : ");
    EXPECT_EQ(info.Child("Name").text, "01.Town road");
    EXPECT_EQ(info.Child("Picture").sprite, "Quest/quest01");
    EXPECT_EQ(info.Child("FoodCnt").text, "5");
    EXPECT_EQ(info.Child("Reward").text, "Reward : 50G");
    EXPECT_EQ(info.Child("ProgressBar/Text").text, "Progress : 50%");
    EXPECT_TRUE(info.Child("ProgressBar").shown);
    EXPECT_EQ(info.Child("Monster1").text, "Slime");
    EXPECT_EQ(info.Child("Monster2").text, "Roper");
    EXPECT_EQ(info.Child("Monster3").text, "") << "quest 1 has two monsters";
    EXPECT_EQ(info.Child("Drop1").text, "Apple");
    EXPECT_EQ(info.Child("Drop2").text, "Green gummi");
    EXPECT_EQ(info.Child("Drop3").text, "");
    b.t.Do("tap QuestInfoPanel/Window/BtnClose");
    EXPECT_FALSE(b.W("QuestInfoPanel").shown);

    b.t.Do("tap QuestNode14/BtnInfo");
    EXPECT_EQ(info.Child("Monster4").text, "Griffin");
    EXPECT_NE(info.Child("Monster4").text, "");
    EXPECT_EQ(info.Child("Drop1").text, "Flame feather") << "item 74: the board's list, not the real drop";
    EXPECT_EQ(info.Child("Drop6").text, "");

    // A bonus quest: one monster, one drop, no progress.
    b.t.Do("tap QuestNode50/BtnInfo");
    EXPECT_EQ(info.Child("Name").text, "??.Manastone slime");
    EXPECT_FALSE(info.Child("ProgressBar").shown);
    EXPECT_EQ(info.Child("Reward").text, "Bonus quest");
    EXPECT_EQ(info.Child("FoodCnt").text, "100");
    EXPECT_EQ(info.Child("Monster1").text, "Manastone slime");
    EXPECT_EQ(info.Child("Monster2").text, "");
    EXPECT_EQ(info.Child("Drop1").text, "Manastone");
    EXPECT_EQ(info.Child("Drop2").text, "");
}

TEST(QuestBoard, JapaneseQuestInformationAndBossName) {
    Board b("Japanese");
    b.t.Data().QuestListMax = 2;
    // Boss 2 is already waiting, so the button shows it from the start and no new call is needed.
    b.t.Data().QuestBoss = 2;
    b.t.Data().QuestBossMax = 1;
    b.t.Data().QuestBonusCnt = 0;
    b.t.Data().QuestBonusNo = 52;
    b.Roster({0});
    b.Open();
    EXPECT_EQ(b.W("ButtonBoss/Name").text, "グリズリー");
    b.t.Do("tap ButtonBoss");
    EXPECT_EQ(b.W("ConfPanel/Name").text, "グリズリー");
    EXPECT_EQ(b.W("ConfPanel/Reward").text, "ボス討伐クエスト");
    b.t.Do("tap ConfPanel/BtnClose");
    b.t.Do("tap QuestNode02/BtnInfo");
    Widget& info = b.W("QuestInfoPanel/Window");
    EXPECT_EQ(info.Child("Title").text, "- クエスト情報 -");
    EXPECT_EQ(info.Child("MonsterTitle").text, "出現モンスター：");
    EXPECT_EQ(info.Child("DropTitle").text, "ドロップアイテム：");
    EXPECT_EQ(info.Child("Monster1").text, "キラービー");
    EXPECT_EQ(info.Child("ProgressBar/Text").text, "進行度：0%");
    b.t.Do("tap QuestNode52/BtnInfo");
    EXPECT_EQ(info.Child("Reward").text, "ボーナスクエスト");
    // Quest 52 keeps its monster's name hidden, so the question marks are the expected text.
    EXPECT_EQ(info.Child("Monster1").text, "??????????");
}

TEST(QuestBoard, HelpOpensOnceAndOnRequest) {
    Board b;
    // Opening the quest screen takes out only its own tag, in memory and in the save, and leaves
    // the others in place and order.
    b.t.Data().HelpFlg = "[Home][Quest][Bar]";
    b.Roster({0});
    b.Open();
    ASSERT_TRUE(b.W("HelpPanel").shown);
    EXPECT_EQ(b.t.Data().HelpFlg, "[Home][Bar]");
    EXPECT_EQ(b.t.Save().GetString("HelpFlg", ""), "[Home][Bar]");
    EXPECT_EQ(b.W("HelpPanel/Window/Title").text, "- Help -");
    const std::string& text = b.W("HelpPanel/Window/Text").text;
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this string.
    EXPECT_EQ(text.rfind("On the quest screen you can receive quests.\nIn order to execute", 0), 0u);
    EXPECT_NE(text.find("Boss quest can participate up to 5 people.\nQuests are executed"), std::string::npos);
    EXPECT_EQ(text.back(), '.');
    b.t.Do("tap HelpPanel/Window/BtnClose");
    EXPECT_FALSE(b.W("HelpPanel").shown);

    b.t.Do("tap BtnHelp");
    EXPECT_TRUE(b.W("HelpPanel").shown);

    Board again;
    // The second board starts with its own store, so the flag is set by hand to what the first one
    // left.
    again.t.Data().HelpFlg = "[Home][Bar]";
    again.Roster({0});
    again.Open();
    EXPECT_FALSE(again.W("HelpPanel").shown);
}

TEST(QuestBoard, JapaneseHelp) {
    Board b("Japanese");
    b.Roster({0});
    b.Open();
    b.t.Do("tap BtnHelp");
    EXPECT_EQ(b.W("HelpPanel/Window/Title").text, "- ヘルプ -");
    EXPECT_EQ(b.W("HelpPanel/Window/Text").text.rfind("クエスト画面ではクエストを受ける事ができます。\n", 0), 0u);
}

TEST(QuestBoard, ClosingOrPausingSavesThePreferences) {
    Board b;
    b.Roster({0});
    b.Open();
    // Taken after Open, so saves made while starting do not count. Pausing adds one and leaving
    // for Guild_Home adds another, which makes 2.
    int before = b.t.Prefs().SaveCount();
    b.t.Do("pause");
    EXPECT_EQ(b.t.Prefs().SaveCount(), before + 1);
    b.t.Do("tap Button1");
    b.t.Do("expect-scene Guild_Home");
    EXPECT_EQ(b.t.Prefs().SaveCount(), before + 2);
}

}  // namespace
