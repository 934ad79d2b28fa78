// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/RichText.h"
#include "quests/dayend/DayEndLayout.h"
#include "tests/quests/dayend/DayEndFixture.h"
#include "tests/support/ScreenGeometry.h"

namespace {

using List = std::vector<std::int32_t>;

struct LanguageCase {
    const char* language;
    const char* running;
    const char* success;
    const char* failure;
    const char* total;
};
const LanguageCase kLanguages[] = {
    {"English", "Quest running...", "Success:0", "Failure:0", "Total"},
    {"Japanese", "クエスト実行中...", "成功：0", "失敗：0", "合計"},
};

// The result page's buttons: on the screen, below the totals, clear of each
// other and big enough for their labels, with or without the continue button.
void ExpectResultButtonsClear(DayEndFixture& f, const std::string& language) {
    const ScreenGeometry g(f.game.Scenes().Current()->Root());
    Widget& window = f.W("ResultWindow");
    std::vector<Widget*> buttons = {&f.W("BtnNextPage3")};
    if (f.Shown("BtnContinueConf")) buttons.push_back(&f.W("BtnContinueConf"));
    for (Widget* b : buttons) {
        EXPECT_TRUE(g.OnScreen(*b)) << language;
        EXPECT_TRUE(g.Apart(*b, window)) << language;
        EXPECT_TRUE(g.FitsItsText(b->Child("Text"))) << language;
    }
    if (buttons.size() == 2) {
        EXPECT_TRUE(g.Apart(*buttons[0], *buttons[1])) << language;
    }
}

TEST(DayEndScreen, IdleGuildStillPaysWishesAndMovesTheDay) {
    for (const LanguageCase& lc : kLanguages) {
        DayEndFixture f(lc.language, true);
        DataStorage& d = f.Data();
        d.LuckyFlg = 1 + 2;  // reward and drop wishes: 3 mana
        d.mana = 10;
        d.AdsBonusCnt = 4;
        f.Scripted().Ints({4});  // the loading picture
        f.Open();
        EXPECT_TRUE(f.Shown("LoadImage4"));
        EXPECT_FALSE(f.Shown("LoadImage1"));
        EXPECT_EQ(f.W("LoadText").text, lc.running);
        f.RunDay();
        EXPECT_TRUE(f.Scripted().Empty());
        EXPECT_TRUE(f.W("ResultList").Content()->children.empty());
        EXPECT_EQ(f.W("SuccessText").text, lc.success);
        EXPECT_EQ(f.W("FailureText").text, lc.failure);
        EXPECT_EQ(f.W("LoadPercent").text, "100%");
        EXPECT_EQ(f.Save().GetInt("mana", 0), 7);
        EXPECT_EQ(f.Save().GetInt("Total_Day", 0), 2);
        EXPECT_EQ(f.Save().GetInt("AdsBonusCnt", 0), 3);
        EXPECT_EQ(f.Save().GetInt("food", 0), 300);
        EXPECT_EQ(f.Save().GetString("FirstFormFlg", ""), "S01");

        f.Tap("BtnNextPage1");  // no boss fight: straight to the totals
        EXPECT_TRUE(f.Shown("ResultPanel"));
        EXPECT_FALSE(f.Shown("BossPanel"));
        EXPECT_EQ(f.W("TitleText").text, lc.total);
        EXPECT_EQ(f.W("ResultMonsterValue").text, "0");
        EXPECT_EQ(f.W("ResultExpValue").text, "0");
        EXPECT_EQ(f.W("ResultGoldValue").text, "0G");
        EXPECT_EQ(f.W("ResultFoodValue").text, "0");
        EXPECT_EQ(f.W("ResultItemValue").text, "");
        EXPECT_FALSE(f.Shown("BtnContinueConf"));  // nobody is on a quest tomorrow either
        ExpectResultButtonsClear(f, lc.language);
        f.Tap("BtnNextPage3");
        f.Scripted().Ints({50, 50, 50});  // the guild home's figures
        f.Settle();
        EXPECT_EQ(f.Scene(), "Guild_Home");
    }
}

TEST(DayEndScreen, OneMemberPerFrameBehindTheProgressBar) {
    DayEndFixture f;
    f.Data().QuestBoss = 1;
    f.Roster({{DayEndFixture::Champion("A", 1), 1},
              {DayEndFixture::Champion("B", 2), 0},
              {DayEndFixture::Champion("C", 3), 2},
              {DayEndFixture::Champion("D", 4), 100}});
    f.Open();
    Widget& rows = *f.W("ResultList").Content();
    EXPECT_EQ(f.W("LoadPercent").text, "25%");
    EXPECT_FLOAT_EQ(f.W("LoadBar").fill, 0.25f);
    EXPECT_EQ(rows.children.size(), 1u);
    f.Frames(1);  // the idle member costs no frame
    EXPECT_EQ(f.W("LoadPercent").text, "75%");
    EXPECT_EQ(rows.children.size(), 2u);
    EXPECT_EQ(rows.children[1]->name, "ResultNode02");
    EXPECT_EQ(f.Screen().Record().BossResult, 0);
    f.Frames(1);
    EXPECT_EQ(f.W("LoadPercent").text, "100%");
    EXPECT_EQ(f.Screen().Record().BossResult, 0);
    f.Frames(1);  // after the last member: the boss, the totals, then half a second
    EXPECT_EQ(f.Screen().Record().BossResult, 1);
    EXPECT_EQ(f.W("SuccessText").text, "Success:2");
    EXPECT_TRUE(f.Shown("LoadAnimePanel"));
    f.Frames(16);
    EXPECT_FALSE(f.Shown("LoadAnimePanel"));
    EXPECT_TRUE(f.Shown("QuestPanel"));
}

// Ann (level 40, 1 experience short of 41, speed 100) on quest 1 against slimes
// (1 exp) and ropers (2 exp): she moves first every tick and every blow of 50
// kills. The draws of one kill: action roll, damage, hit, critical, drop.
void ScriptAnnsQuest(ScriptedRandom& random) {
    random.Ints({1});                                               // the loading picture
    random.Ints({1, 0, 50, 50, 0, 50});                             // a slime; the kill brings level 41:
    random.Ints({12, 6, 4, 4, 99});                                 // the growth's lowest draws, no drop
    random.Ints({2, 0, 70, 50, 50, 0, 50, 99, 50, 50, 0, 50, 99});  // a slime and a roper
    random.Ints({1, 70, 50, 50, 0, 50, 99});                        // a roper
    random.Ints({1, 0, 50, 50, 0, 50, 99});                         // a slime
}

TEST(DayEndScreen, QuestRowDetailAndLog) {
    DayEndFixture f("English", true);
    DataStorage& d = f.Data();
    d.QuestClearList[0] = 4;
    MemberData ann;
    ann.name = "Ann";
    ann.charaNo = 12;
    ann.level = 40;
    ann.exp = 1;  // the first kill brings a level
    ann.tensei = 2;
    ann.hp = 1000;
    ann.atk = ann.def = ann.spd = 100;
    f.Roster({{DayEndFixture::Champion("Master", 0), 0}, {ann, 1}});
    ScriptAnnsQuest(f.Scripted());
    f.Open();
    f.RunDay();
    EXPECT_TRUE(f.Scripted().Empty()) << f.Scripted().Left() << " draws left";
    const MemberData after = LoadMemberOrDefault(f.Save(), 1);
    EXPECT_EQ(after.level, 41);
    EXPECT_EQ(after.exp, 34786 - 6);  // level 41 needs 34786; six more came after it
    EXPECT_EQ(after.atk, 106);
    Widget& row = f.W("ResultNode01");
    EXPECT_EQ(row.Child("CharaImage").sprite, "Member/chara12");
    EXPECT_EQ(row.Child("TenseiText").text, "+2");
    EXPECT_TRUE(row.Child("LevelUpMark").shown);
    EXPECT_EQ(row.Child("LevelText").text, "Lv41");
    EXPECT_EQ(row.Child("NameText").text, "Ann");
    EXPECT_EQ(row.Child("QuestImage").sprite, "Quest/quest01");
    EXPECT_EQ(row.Child("QuestName").text, "01.Town road");
    EXPECT_EQ(row.Child("ResultText").text, "Successful!!");
    EXPECT_EQ(row.Child("ResultText").color, colors::Yellow);
    EXPECT_EQ(row.Child("RateText").text, "25%");  // 5 of 20 clears
    EXPECT_EQ(d.QuestClearList[0], 5);
    EXPECT_EQ(row.Child("ExpText").text, "EXP : +7");
    EXPECT_EQ(f.W("SuccessText").text, "Success:1");
    EXPECT_EQ(f.Save().GetInt("money", -1), 50);
    EXPECT_EQ(f.Save().GetInt("Total_Monster", -1), 5);

    f.Tap("ResultNode01");
    EXPECT_TRUE(f.Shown("SelectPanel"));
    EXPECT_EQ(f.W("ResultValue").text, "Successful!!");
    EXPECT_EQ(f.W("HPValue").text, "1000 / 1000");  // a level-up leaves the quest's HP as it is
    EXPECT_EQ(f.W("ExpValue").text, "7");
    EXPECT_EQ(f.W("GoldValue").text, "50G");
    EXPECT_EQ(f.W("MonsterValue").text, "5");
    f.Tap("BtnSelectLog");
    EXPECT_TRUE(f.Shown("LogPanel"));
    EXPECT_EQ(f.W("LogTitle").text, "Battle log : ");
    Widget& lines = *f.W("LogScroll").Content();
    EXPECT_EQ(f.W("LogScroll").scroll, 0);
    ASSERT_GT(lines.children.size(), 3u);
    std::string shown;
    for (const auto& line : lines.children) shown += PlainRichText(line->text) + "\n";
    const std::string opening =
        "Slime appeared.\nAnn's turn!\n50 damage to Slime.\nAnn beat the Slime.\nAnn obtained 1 EXPs.\n"
        "Ann is level up.\nDefeated all the monsters.\n";
    EXPECT_EQ(shown.substr(0, opening.size()), opening);
    EXPECT_NE(shown.find("Slime appeared.\nRoper appeared.\n"), std::string::npos);
    f.Tap("BtnLogClose");
    f.Tap("BtnSelectClose");
    EXPECT_FALSE(f.Shown("SelectPanel"));
}

TEST(DayEndScreen, RowsShowTheRateAfterTheWholeDay) {
    DayEndFixture f;
    DataStorage& d = f.Data();
    f.Roster({{DayEndFixture::Champion("Ann", 1), 1}, {DayEndFixture::Champion("Bo", 2), 1}});
    d.QuestClearList[0] = 0;
    f.Open();
    f.RunDay();
    ASSERT_EQ(f.W("SuccessText").text, "Success:2");
    // Two of quest 1's 20 clears: both rows show the day's end, not the 5% after Ann.
    EXPECT_EQ(f.W("ResultNode01").Child("RateText").text, "10%");
    EXPECT_EQ(f.W("ResultNode02").Child("RateText").text, "10%");
}

TEST(DayEndScreen, RebirthMarkStaysClearOfThePortraitsJobEmblem) {
    DayEndFixture f;
    MemberData ann = DayEndFixture::Champion("Ann", 12);
    ann.tensei = 12;
    f.Roster({{ann, 1}});
    f.Open();
    f.RunDay();
    Widget& chara = f.W("ResultNode01").Child("CharaImage");
    Widget& tensei = chara.Child("TenseiText");
    ASSERT_EQ(tensei.text, "+12");
    std::vector<Placed> placed;
    LayoutTree(f.game.Scenes().Current()->Root(), Rect{0, 0, 640, 1136}, placed);
    auto rectOf = [&](const Widget& w) {
        for (const Placed& p : placed)
            if (p.widget == &w) return p.rect;
        ADD_FAILURE() << w.name << " not laid out";
        return Rect{};
    };
    const Rect c = rectOf(chara);
    const Rect t = rectOf(tensei);
    // The emblem fills the right third of the portrait's bottom.
    EXPECT_GE(t.x, c.x);
    EXPECT_LE(t.x + t.w, c.x + c.w * 2 / 3);
    EXPECT_LE(t.y + t.h, c.y + c.h / 3);
}

// One blow of 50000 from a champion (job 1, speed 5000) fells anything here:
// action roll, damage, hit, no critical.
constexpr std::initializer_list<int> kChampionBlow = {50, 50000, 0, 50};

TEST(DayEndScreen, BossWinAddsItsKillAndNeverOffersToContinue) {
    DayEndFixture f("English", true);
    DataStorage& d = f.Data();
    d.QuestBoss = 1;
    d.QuestListMax = 1;
    d.food = 5000;
    f.Roster({{DayEndFixture::Champion("Master", 0), 100}, {DayEndFixture::Champion("Ann", 4), 1}});
    ScriptedRandom& random = f.Scripted();
    random.Ints({1});  // the loading picture
    // Ann on quest 1: a slime, a roper, two slimes; each blow kills, nothing drops.
    for (int monsterRoll : {0, 70, 0, 0}) random.Ints({1, monsterRoll}).Ints(kChampionBlow).Ints({99});
    // The master beats the wolf (60 exp, no level); the master's drop roll,
    // one monster of quest 1, no drop.
    random.Ints(kChampionBlow).Ints({50, 11, 99});
    f.Open();
    f.RunDay();
    EXPECT_TRUE(random.Empty()) << random.Left() << " draws left";
    EXPECT_EQ(f.Screen().Record().BossResult, 1);
    EXPECT_EQ(f.Save().GetInt("QuestBossID", -1), 0);
    EXPECT_EQ(f.Save().GetInt("QuestBossMax", -1), 1);
    EXPECT_EQ(f.Save().GetInt("QuestListMax", -1), 2);
    EXPECT_EQ(f.Save().GetString("eventName", ""), "Quest01");
    EXPECT_EQ(f.Save().GetIntList("Guild_Member_State", {}), (List{0, 1}));
    EXPECT_EQ(f.Save().GetInt("Total_Monster", -1), 4) << "the boss is not counted";
    EXPECT_EQ(f.W("ResultNode01/ExpText").text, "EXP : +5");

    f.Tap("BtnNextPage1");
    EXPECT_TRUE(f.Shown("BossPanel"));
    EXPECT_EQ(f.W("TitleText").text, "Boss battle");
    EXPECT_EQ(f.W("BossQuestName").text, "01.Town road");
    EXPECT_FALSE(f.Shown("BossResultText"));
    f.Tap("BtnNextPage2");  // not before the bar has run down
    EXPECT_TRUE(f.Shown("BossPanel"));
    f.Frames(60);
    EXPECT_FLOAT_EQ(f.W("BossHPBar").fill, 0.0f);
    EXPECT_TRUE(f.Shown("BossResultText"));
    EXPECT_EQ(f.W("BossResultText").text, "Successful!!");
    EXPECT_EQ(f.W("BossExpText").text, "Total EXP : 60");
    EXPECT_TRUE(f.Screen().NextPage2Flg);
    f.Tap("BtnNextPage2");
    EXPECT_TRUE(f.Shown("ResultPanel"));
    EXPECT_EQ(f.W("ResultMonsterValue").text, "5");  // four on the quest and the wolf
    EXPECT_EQ(f.W("ResultExpValue").text, "65");     // 1 + 2 + 1 + 1 and the wolf's 60
    EXPECT_EQ(f.W("ResultGoldValue").text, "50G");
    EXPECT_FALSE(f.Shown("BtnContinueConf"));
    f.Tap("BtnNextPage3");
    f.Settle();
    EXPECT_EQ(f.Scene(), "EventForm");
}

TEST(DayEndScreen, BossPageWithAPartyOfTwo) {
    DayEndFixture f("English", true);
    f.Data().QuestBoss = 2;
    MemberData weak;  // a fresh record: 8 experience to the next level
    weak.name = "Bo";
    weak.charaNo = 8;
    weak.level = 2;
    weak.hp = 1;
    weak.atk = 1;
    weak.def = 1;
    weak.spd = 1;
    MemberData strong = DayEndFixture::Champion("Cy", 9);
    strong.tensei = 1;
    f.Roster({{weak, 100}, {strong, 101}});
    ScriptedRandom& random = f.Scripted();
    random.Ints({1});            // the loading picture
    random.Ints(kChampionBlow);  // Cy fells the grizzly (260 exp each)
    // Bo: 8 short of level 3, then 32, 50, 74 and 98: four levels (left 252,
    // 220, 170, 96), each with the guild master's lowest growth draws.
    for (int level = 3; level <= 6; ++level) random.Ints({12, 6, 4, 4});
    // Each member's drop roll, then two monsters of quest 2, nothing dropped.
    for (int member = 0; member < 2; ++member) random.Ints({50, 21, 99, 22, 99});
    f.Open();
    f.RunDay();
    EXPECT_TRUE(random.Empty()) << random.Left() << " draws left";
    f.Tap("BtnNextPage1");
    f.Frames(60);
    EXPECT_EQ(f.W("Chara1/Image").sprite, "Member/chara08");
    // The slots show the records as the fight left them.
    EXPECT_EQ(f.W("Chara1/Level").text, "Lv6");
    EXPECT_EQ(f.W("Chara1/Tensei").text, "");
    EXPECT_TRUE(f.Shown("Chara1/LevelUp"));
    EXPECT_EQ(f.W("Chara2/Image").sprite, "Member/chara09");
    EXPECT_EQ(f.W("Chara2/Level").text, "Lv40");
    EXPECT_EQ(f.W("Chara2/Tensei").text, "+1");
    EXPECT_FALSE(f.Shown("Chara2/LevelUp")) << "5000 to go: 260 brings no level";
    for (const char* slot : {"Chara3", "Chara4", "Chara5"}) {
        EXPECT_EQ(f.W(std::string(slot) + "/Image").sprite, "Others/NoneImage") << slot;
        EXPECT_EQ(f.W(std::string(slot) + "/Level").text, "") << slot;
        EXPECT_FALSE(f.Shown(std::string(slot) + "/LevelUp")) << slot;
    }
    EXPECT_EQ(f.W("BossExpText").text, "Total EXP : 520");
    EXPECT_EQ(LoadMemberOrDefault(f.Save(), 0).exp, 98 - 96);
}

TEST(DayEndScreen, BossAtFullHpKeepsTheBarFull) {
    DayEndFixture f;
    f.Data().QuestBoss = 3;
    f.Data().Guild_Member_ID = {0, 5};
    f.Data().Guild_Member_State = {0, 100};  // member 5 has no record: the party falls at once
    f.Open();
    f.RunDay();
    const DayRecord& day = f.Screen().Record();
    ASSERT_EQ(day.BossResult, 2);
    ASSERT_EQ(day.BossMaxHP, 1000);  // the golem
    ASSERT_EQ(day.BossHP, 1000);
    f.Tap("BtnNextPage1");
    for (int i = 0; i < 40; ++i) {
        f.Frames(1);
        ASSERT_FLOAT_EQ(f.W("BossHPBar").fill, 1.0f) << "frame " << i;
    }
    f.Frames(30);
    EXPECT_EQ(f.W("BossResultText").text, "Failed...");
    EXPECT_EQ(f.W("BossResultText").color, colors::FailBlue);
    EXPECT_EQ(f.Data().QuestBoss, 3);  // the boss waits for the next day end
    EXPECT_EQ(f.Data().Guild_Member_State, (List{0, 100}));
}

TEST(DayEndScreen, ContinueWithoutTheDialogStartsTheNextDayAtOnce) {
    DayEndFixture f;
    DataStorage& d = f.Data();
    d.DayEndDialog = 0;
    d.AdsBonusCnt = 5;
    d.food = 1000;
    f.Roster({{DayEndFixture::Champion("Master", 0), 1}});
    f.Open();
    f.RunDay();
    f.Tap("BtnNextPage1");
    ASSERT_TRUE(f.Shown("BtnContinueConf"));
    ExpectResultButtonsClear(f, "English");
    const int dayBefore = d.Total_Day;
    f.Tap("BtnContinueConf");
    EXPECT_FALSE(f.Shown("EndConfPanel"));
    f.Settle();
    EXPECT_EQ(f.Scene(), "DayEndForm");
    f.RunDay();
    EXPECT_EQ(d.Total_Day, dayBefore + 1);
    EXPECT_EQ(d.Guild_Member_State, List{1});  // the member went out again
}

TEST(DayEndScreen, ContinueAsksFirstAndOffersTheQuestBonus) {
    DayEndFixture f("Japanese");
    DataStorage& d = f.Data();
    d.AdsBonusCnt = 1;  // runs out with this day
    d.food = 1000;
    f.Roster({{DayEndFixture::Champion("Master", 0), 2}});
    f.Open();
    f.RunDay();
    f.Tap("BtnNextPage1");
    ASSERT_TRUE(f.Shown("BtnContinueConf"));
    ExpectResultButtonsClear(f, "Japanese");
    f.Tap("BtnContinueConf");
    ASSERT_TRUE(f.Shown("EndConfPanel"));
    EXPECT_EQ(f.W("EndConfPanel/Window/MsgText").text, "クエストを続行しますか？");
    EXPECT_EQ(f.W("EndConfPanel/Window/FoodText").text, "必要な食料：10");
    f.Tap("EndConfPanel/Window/BtnNo");
    EXPECT_FALSE(f.Shown("EndConfPanel"));
    f.Tap("BtnContinueConf");
    f.Tap("EndConfPanel/Window/BtnYes");
    ASSERT_TRUE(f.Shown("QuestBonusPanel"));
    EXPECT_EQ(f.W("BonusTitle").text, "- クエストボーナス -");
    EXPECT_EQ(f.Scene(), "DayEndForm");
    f.Tap("BtnBonusAccept");
    EXPECT_EQ(f.Save().GetInt("AdsBonusFlg", 0), 1);
    EXPECT_GE(d.AdsBonusCnt, 6);
    EXPECT_LE(d.AdsBonusCnt, 15);
    f.Settle();
    EXPECT_EQ(f.Scene(), "DayEndForm");
    f.RunDay();
    EXPECT_EQ(f.Screen().Record().LuckyFlg, (DayFactors{3, 0, 3, 3}));
    EXPECT_EQ(f.Save().GetInt("AdsBonusFlg", 1), 0);
}

TEST(DayEndScreen, QuestBonusPanelTextsInBothLanguages) {
    struct Case {
        const char* language;
        const char* title;
        const char* message;  // worded as the guild home's offer
        const char* effects;
        const char* quit;
    };
    const Case cases[] = {
        {"English", "- Quest bonus -", "You can get these effects once.",
         "General quest reward ×3.\nGeneral quest EXP ×3\nQuest progress rate ×3", "Quit"},
        {"Japanese", "- クエストボーナス -", "以下の効果を一度だけ受けられます。",
         "一般クエストの入手報酬額３倍\n一般クエストの入手経験値３倍\nクエスト成功時の進捗率３倍", "しない"},
    };
    for (const Case& c : cases) {
        DayEndFixture f(c.language);
        f.Data().AdsBonusCnt = 1;  // runs out with this day
        f.Data().DayEndDialog = 0;
        f.Data().food = 1000;
        f.Roster({{DayEndFixture::Champion("Master", 0), 1}});
        f.Open();
        f.RunDay();
        f.Tap("BtnNextPage1");
        f.Tap("BtnContinueConf");
        ASSERT_TRUE(f.Shown("QuestBonusPanel")) << c.language;
        EXPECT_EQ(f.W("BonusTitle").text, c.title);
        EXPECT_EQ(f.W("BonusMsg").text, c.message);
        EXPECT_EQ(f.W("BonusEffects").text, c.effects);
        EXPECT_EQ(f.W("BtnBonusQuit/Text").text, c.quit);
        f.Tap("BtnBonusQuit");
        EXPECT_FALSE(f.Shown("QuestBonusPanel"));
        EXPECT_GE(f.Data().AdsBonusCnt, 15);
        EXPECT_LE(f.Data().AdsBonusCnt, 30);
        EXPECT_EQ(f.Data().AdsBonusFlg, 0);
        f.Settle();
        EXPECT_EQ(f.Scene(), "DayEndForm");  // declining still ends the next day
    }
}

TEST(DayEndScreen, NotEnoughFoodForTheNextDayHidesContinue) {
    DayEndFixture f;
    DataStorage& d = f.Data();
    f.Roster({{DayEndFixture::Champion("Master", 0), 23}});
    d.QuestListMax = 23;
    d.food = 150;  // quest 23's food: enough for today, nothing left for tomorrow
    f.Open();
    f.RunDay();
    f.Tap("BtnNextPage1");
    EXPECT_FALSE(f.Shown("BtnContinueConf"));
    EXPECT_EQ(f.Save().GetInt("food", -1), 0);
    EXPECT_EQ(f.W("ResultFoodValue").text, "150");
}

// The close button steps aside for the continue button: its right edge at
// 63 % of the screen's width with it (403.2 of 640), at 96 % without (614.4),
// its top edge at 17.5 % of the height (198.8 of 1136) either way.
// Close sits where the other pages have their buttons: at the height of the
// quest page's Next, centred like it when alone, on the right beside Continue.
TEST(DayEndScreen, CloseStepsAsideForContinue) {
    struct Case {
        std::int32_t food;  // quest 1 costs 5 a day
        bool continues;
        float right;
    } cases[] = {{1000, true, 614.4f}, {5, false, 470.0f}};
    for (const Case& c : cases) {
        DayEndFixture f;
        f.Data().food = c.food;
        f.Roster({{DayEndFixture::Champion("Master", 0), 1}});
        f.Open();
        f.RunDay();
        const Rect next = ScreenGeometry(f.game.Scenes().Current()->Root()).Of(f.W("BtnNextPage1"));
        f.Tap("BtnNextPage1");
        ASSERT_EQ(f.Shown("BtnContinueConf"), c.continues) << c.food;
        const ScreenGeometry g(f.game.Scenes().Current()->Root());
        const Rect close = g.Of(f.W("BtnNextPage3"));
        EXPECT_NEAR(close.x + close.w, c.right, 0.01f) << c.food;
        EXPECT_NEAR(close.y, next.y, 0.01f) << c.food;
        EXPECT_NEAR(close.h, next.h, 0.01f) << c.food;
        if (c.continues) {
            EXPECT_TRUE(g.Apart(f.W("BtnNextPage3"), f.W("BtnContinueConf")));
        }
    }
}

TEST(DayEndScreen, LevelUpCarriesSurplusExperience) {
    DayEndFixture f;
    MemberData m;
    m.name = "Lea";
    m.level = 1;
    m.exp = 8;
    m.job = 1;
    SaveMember(f.Save(), 4, m);
    f.Open();
    f.RunDay();
    EXPECT_TRUE(f.Screen().MLevelUp(4, 30));
    const MemberData after = LoadMemberOrDefault(f.Save(), 4);
    EXPECT_EQ(after.level, 3);
    EXPECT_EQ(after.exp, 27);
    EXPECT_FALSE(f.Screen().MLevelUp(4, 26));
    EXPECT_EQ(LoadMemberOrDefault(f.Save(), 4).exp, 1);
}

}  // namespace
