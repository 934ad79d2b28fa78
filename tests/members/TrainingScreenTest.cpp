// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "members/training/TraningController.h"
#include "tests/members/MembersFixture.h"

namespace {

// Skills are left unset, which the tests below use as empty slots.
MemberData Thief(int level, int exp, int rank) {
    MemberData m;
    m.name = "Russel";
    m.charaNo = 19;
    m.job = 3;
    m.rank = rank;
    m.level = level;
    m.exp = exp;
    m.hp = 70;
    m.atk = 31;
    m.def = 25;
    m.spd = 40;
    return m;
}

struct TrainingScreenTest : ::testing::Test {
    MembersFixture f;
    void SetUp() override {
        DataStorage& d = f.Data();
        d.TrainingRoom = 1;
        // Emptied first, so that the master lands at position 0 and the others follow in the order
        // they are added.
        d.Guild_Member_ID.clear();
        d.Guild_Member_State.clear();
        MemberData master = MakeGuildMaster("Master");
        f.AddMember(0, master);
        f.AddMember(3, Thief(8, 90, 1), 5);
        MemberData asleep = Thief(0, 8, 1);  // level 0: not listed
        f.AddMember(6, asleep);
        f.AddMember(8, Thief(98, 9999999, 4));
    }
    void OpenHall() { f.Open("TrainingForm"); }
    // Menu 1 sells levels, 2 arouses skills, 3 changes effects and 4 raises the rank. It taps the
    // menu first, so the hall must be open and still showing that menu.
    void Choose(int menu, const std::string& row) {
        f.Tap("KunrenNode" + std::to_string(menu));
        f.Tap(row);
    }
    // Takes the member number, not the row position, and needs an existing record.
    MemberData Stored(int no) { return *LoadMember(f.Save(), no); }
};

TEST_F(TrainingScreenTest, MenuThenTheListOfEveryListedMemberWithGapsKept) {
    OpenHall();
    EXPECT_EQ(f.W("ListTitle").text, "Please select the training menu.");
    EXPECT_EQ(f.W("KunrenNode3/Name").text, "Skill effect change");
    EXPECT_FALSE(f.W("BtnBack").shown);
    f.Tap("KunrenNode1");
    EXPECT_EQ(f.W("ListTitle").text, "Please select a character.");
    EXPECT_TRUE(f.W("BtnBack").shown);
    // The content widget outlives its rows, so this reference can still be checked after BtnBack
    // has emptied the list.
    Widget& rows = *f.W("MemberList").Content();
    ASSERT_EQ(rows.children.size(), 3u);
    EXPECT_EQ(rows.children[2]->name, "CharaNode03");  // position 2 (level 0) has no row
    EXPECT_EQ(f.W("CharaNode01/Stats/Def").text, "DEF : 25");
    f.Tap("BtnBack");
    EXPECT_TRUE(f.W("MenuList").shown);
    EXPECT_TRUE(rows.children.empty());
}

TEST_F(TrainingScreenTest, BuyingALevelPaysTheMissingExpAndRedrawsPanelAndRow) {
    // Covers the price of 90 and leaves 10, too little for the next price of 246. That is why the
    // price turns from white to red below.
    f.Data().money = 100;
    OpenHall();
    Choose(1, "CharaNode01");
    Widget& win = f.W("LevelUpPanel/Window");
    EXPECT_EQ(win.Child("Exp").text, "Next Lv : 90 Exp");
    EXPECT_EQ(win.Child("Price").text, "90");
    EXPECT_EQ(win.Child("Price").color, colors::White);
    f.Script({12, 6, 5, 9});  // thief growth, rank C: hp atk def spd
    f.Tap("LevelUpPanel/Window/BtnYES");
    EXPECT_TRUE(f.Random().Empty());
    EXPECT_EQ(f.Save().GetInt("money", -1), 10);
    EXPECT_EQ(f.W("MoneyText").text, "10");
    EXPECT_EQ(win.Child("Level").text, "Lv:9");
    EXPECT_EQ(win.Child("Exp").text, "Next Lv : 246 Exp");
    EXPECT_EQ(win.Child("Price").text, "246");
    EXPECT_EQ(win.Child("Price").color, colors::Red);
    EXPECT_EQ(f.W("CharaNode01/CharaMask/Level").text, "Lv9");
    // 70 + 12, the first scripted growth value.
    EXPECT_EQ(Stored(3).hp, 82);
    EXPECT_EQ(f.Sounds(TraningController::kChimeSound), 1);
    f.Tap("LevelUpPanel/Window/BtnYES");  // 10 gold for 246: nothing
    EXPECT_EQ(Stored(3).level, 9);
}

// The level-up price (90 for Russel) and its label are white from exactly
// the price up, red only below it.
TEST_F(TrainingScreenTest, LevelUpPriceIsWhiteAtExactlyThePriceAndRedOnlyBelow) {
    const std::pair<std::int32_t, Color> cases[] = {{89, colors::Red}, {90, colors::White}, {91, colors::White}};
    for (const auto& [money, color] : cases) {
        SCOPED_TRACE(money);
        f.Data().money = money;
        OpenHall();
        Choose(1, "CharaNode01");
        Widget& win = f.W("LevelUpPanel/Window");
        ASSERT_EQ(win.Child("Price").text, "90");
        EXPECT_EQ(win.Child("Price").color, color);
        EXPECT_EQ(win.Child("PriceText").color, color);
    }
}

TEST_F(TrainingScreenTest, NinetyEightToNinetyNineAndThenNothingToBuy) {
    // One more than the price, so a single coin is left.
    f.Data().money = 10'000'000;
    OpenHall();
    Choose(1, "CharaNode03");
    EXPECT_EQ(f.W("LevelUpPanel/Window/PriceRow/Price").text, "9,999,999");
    f.Script({13, 7, 6, 10});  // thief growth with the rank-S bonus of 3
    f.Tap("LevelUpPanel/Window/BtnYES");
    EXPECT_EQ(f.Data().money, 1);
    EXPECT_EQ(f.W("LevelUpPanel/Window/Exp").text, "Next Lv : 0 Exp");
    EXPECT_EQ(f.W("LevelUpPanel/Window/PriceRow/Price").text, "0");
    // One gold covers a price of 0, so it is the level that stops this purchase, not a lack of
    // money.
    f.Tap("LevelUpPanel/Window/BtnYES");
    EXPECT_EQ(Stored(8).level, 99);
    EXPECT_EQ(f.Data().money, 1);
}

TEST_F(TrainingScreenTest, SkillArousalFillsAnEmptySlotForOnePotion) {
    // Entry 10 counts arousal potions, 11 effect change potions and 12 rank-up potions.
    f.Data().ItemList[10] = 1;
    OpenHall();
    Choose(2, "CharaNode01");
    Widget& skills = f.W("SkillPanel/Window");
    EXPECT_EQ(skills.Child("MsgTitle").text, "- Skill arousal -");
    EXPECT_EQ(skills.Child("ItemName").text, "Skill arousal potion : ");
    EXPECT_EQ(skills.Child("ItemCnt").text, "1");
    EXPECT_EQ(skills.Child("BtnSkill2/Name").text, "None");
    f.Tap("SkillPanel/Window/BtnSkill2");
    Widget& conf = f.W("SkillConfPanel/Window");
    EXPECT_EQ(conf.Child("Title").text, "Current skill[2]");
    // The cost comes first, then the number held in brackets. It turns red below once none is
    // left.
    EXPECT_EQ(conf.Child("Price").text, "1 [1]");
    EXPECT_EQ(conf.Child("SkillEffect").text, "");
    f.Script({150, 7, 770, 8});  // common band, skill 7; tier 4 of its strengths is 7..8
    f.Tap("SkillConfPanel/Window/BtnYES");
    EXPECT_TRUE(f.Random().Empty());
    EXPECT_EQ(Stored(3).skill2, 7);
    EXPECT_EQ(Stored(3).sLv2, 8);
    // The slot button in the skill panel and the confirmation opened from it both have to show the
    // new skill.
    EXPECT_EQ(skills.Child("BtnSkill2/Name").text, "Stun attack (8%)");
    EXPECT_EQ(conf.Child("SkillName").text, "Stun attack (8%)");
    EXPECT_EQ(skills.Child("ItemCnt").text, "0");
    EXPECT_EQ(conf.Child("Price").text, "1 [0]");
    EXPECT_EQ(conf.Child("Price").color, colors::Red);
    // The script is used up by now, so the refusal has to come before any draw.
    f.Tap("SkillConfPanel/Window/BtnYES");  // no potion left: nothing drawn
    EXPECT_EQ(f.Save().GetIntList("ItemList", {})[10], 0);
}

TEST_F(TrainingScreenTest, EffectChangeShowsTheRangeAndLeavesAnEmptySlotAlone) {
    // Written over member 3's record instead of added again, so the row positions stay the same.
    // It is saved before the hall opens, so the screen starts out with skill 2 in slot 1.
    MemberData m = Thief(8, 90, 1);
    m.skill1 = 2;
    m.sLv1 = 12;
    SaveMember(f.Save(), 3, m);
    f.Data().ItemList[11] = 2;
    OpenHall();
    Choose(3, "CharaNode01");
    f.Tap("SkillPanel/Window/BtnSkill1");
    EXPECT_EQ(f.W("SkillConfPanel/Window/SkillEffect").text, "Skill effect range : 1~50");
    // Tier draw, then strength. No skill is drawn, since skill 2 stays.
    f.Script({920, 44});
    f.Tap("SkillConfPanel/Window/BtnYES");
    EXPECT_EQ(Stored(3).skill1, 2);
    EXPECT_EQ(Stored(3).sLv1, 44);
    // 44 % of 31 is 13.64; the fraction is dropped, which gives 31 + 13 = 44. That the strength is
    // 44 as well is chance.
    EXPECT_EQ(f.W("CharaNode01/Stats/Atk").text, "ATK : 44");  // 31 + 31 x 44 %
    EXPECT_EQ(f.W("CharaNode01/Stats/Atk").color, colors::Cyan);
    f.Tap("SkillConfPanel/Window/BtnNo");
    f.Tap("SkillPanel/Window/BtnSkill3");
    f.Tap("SkillConfPanel/Window/BtnYES");
    // The first change used one of the two potions; the try on empty slot 3 takes none.
    EXPECT_EQ(f.Data().ItemList[11], 1);
    EXPECT_EQ(Stored(3).skill3, 0);
}

TEST_F(TrainingScreenTest, RankUpTriesAndTheirResults) {
    f.Data().ItemList[12] = 2;
    OpenHall();
    Choose(4, "CharaNode00");  // the guild master has no rank: nothing opens
    EXPECT_FALSE(f.W("RankConfPanel").shown);
    // The refused tap on the master leaves the member list up, so the next row can be tapped
    // without going back to the menu.
    f.Tap("CharaNode01");
    Widget& conf = f.W("RankConfPanel/Window");
    EXPECT_EQ(conf.Child("RateText").text, "Success rate : 50%");
    EXPECT_EQ(conf.Child("Price").text, "1 [2]");
    // At rank 1 a roll must be below 50, so 50 is the lowest that fails and 49, further down, the
    // highest that succeeds.
    f.Script({50});
    f.Tap("RankConfPanel/Window/BtnYES");
    EXPECT_EQ(f.W("ResultPanel/Window/MsgTitle").text, "Failure!!");
    EXPECT_EQ(f.Sounds(TraningController::kFailureSound), 1);
    EXPECT_EQ(conf.Child("Price").text, "1 [1]");
    f.Tap("ResultPanel/Window/BtnClose");
    // The confirmation is still open under the closed result, so the second try needs no new tap
    // on the row.
    f.Script({49});
    f.Tap("RankConfPanel/Window/BtnYES");
    EXPECT_EQ(f.W("ResultPanel/Window/MsgTitle").text, "Success!!");
    EXPECT_EQ(f.W("ResultPanel/Window/Rank").sprite, "Icon/rank2");
    // The panel already offers the next step: 70 - 20 x 2 = 30. The price is red because the
    // second potion went into this try.
    EXPECT_EQ(conf.Child("RateText").text, "Success rate : 30%");
    EXPECT_EQ(conf.Child("Price").color, colors::Red);
    EXPECT_EQ(f.W("CharaNode01/Rank").sprite, "Icon/rank2");
    EXPECT_EQ(f.Sounds(TraningController::kSuccessSound), 1);
}

TEST_F(TrainingScreenTest, RankSShowsNoRateAndKeepsThePotionInJapanese) {
    // A separate fixture, because the language is fixed when it is built. Its guild list is not
    // cleared, so the added member comes second, as CharaNode01.
    MembersFixture ja("Japanese");
    ja.AddMember(8, Thief(40, 100, 4));
    ja.Data().ItemList[12] = 1;
    ja.Open("TrainingForm");
    ja.Tap("KunrenNode4");
    ja.Tap("CharaNode01");
    EXPECT_EQ(ja.W("RankConfPanel/Window/RateText").text, "成功率：---");
    EXPECT_EQ(ja.W("RankConfPanel/Window/BtnYES/Text").text, "ランクアップする");
    ja.Tap("RankConfPanel/Window/BtnYES");
    // Neither a success nor a failure: the try is refused, so no result opens and the potion
    // stays.
    EXPECT_FALSE(ja.W("ResultPanel").shown);
    EXPECT_EQ(ja.Data().ItemList[12], 1);
}

}  // namespace
