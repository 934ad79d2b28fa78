// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "members/bar/BarController.h"
#include "tests/members/MembersFixture.h"

namespace {

// Portrait, name row 1, rank roll 999 (C), extra roll 14 (no skill), three
// level rolls, price roll 99 (300 gold), stats 26/12/9/11 (within both the
// adventurer's and the thief's starting ranges).
std::vector<int> PlainCandidate(int portrait) { return {portrait, 1, 999, 14, 0, 0, 0, 99, 26, 12, 9, 11}; }

std::vector<int> ThreePlainCandidates(int a, int b, int c) {
    std::vector<int> draws;
    for (int p : {a, b, c}) {
        const std::vector<int> one = PlainCandidate(p);
        draws.insert(draws.end(), one.begin(), one.end());
    }
    return draws;
}

struct BarScreenTest : ::testing::Test {
    MembersFixture f;
    BarController& Bar() { return f.Screen<BarController>(); }
    void OpenBar(const std::vector<int>& draws) {
        f.Script(draws);
        f.Open("BarForm");
        // Leftover draws would mean that fewer candidates were generated than the test planned.
        EXPECT_TRUE(f.Random().Empty()) << f.Random().Left() << " draws left";
    }
};

TEST_F(BarScreenTest, FirstVisitStartsTheCountdownAndGeneratesThreeSavedCandidates) {
    f.Data().HelpFlg = "[Home][Bar]";
    // Name row 1 is Russel for odd portrait 1 and Luana for even portrait 2, and 17 is the first
    // portrait of the thief's block.
    OpenBar(ThreePlainCandidates(1, 2, 17));
    EXPECT_EQ(f.W("ReTimeText").text, "30:00");
    EXPECT_TRUE(f.Prefs().Has("BarTime"));
    EXPECT_EQ(f.W("CharaNode1/Name").text, "Name : Russel");
    EXPECT_EQ(f.W("CharaNode2/Name").text, "Name : Luana");
    EXPECT_EQ(f.W("CharaNode3/Job").text, "Job : Thief");
    EXPECT_EQ(f.W("CharaNode3/Skill2").text, "Skill[2] : None");
    EXPECT_TRUE(f.Save().Has("BarCharaData3"));
    // Roster entry 0 counts as one of the 2 places.
    EXPECT_EQ(f.W("ListTitle").text, "Invite to guild(1/2)");
    // The help opens once and its tag is gone for good.
    EXPECT_TRUE(f.W("HelpPanel").shown);
    EXPECT_EQ(f.Save().GetString("HelpFlg", ""), "[Home]");
}

TEST_F(BarScreenTest, HiringFromTheDetailsPanel) {
    f.Data().money = 300;
    f.Data().Max_Member = 5;
    f.Data().Guild_Member_ID = {0, 2};
    f.Data().Guild_Member_State = {0, 4};
    OpenBar(ThreePlainCandidates(1, 2, 17));
    f.Tap("CharaNode2");
    EXPECT_EQ(f.W("ConfPanel/Window/BtnYes/PricePanel/Price").text, "300");
    EXPECT_EQ(f.W("ConfPanel/Window/BtnYes/PricePanel/Price").color, colors::DarkText);
    EXPECT_EQ(f.W("ConfPanel/Window/HP").text, "HP : 26");
    f.Tap("ConfPanel/Window/BtnYes");

    EXPECT_FALSE(f.W("ConfPanel").shown);
    EXPECT_TRUE(f.W("EndPanel").shown);
    EXPECT_EQ(f.W("EndPanel/Window/Text").text, "Luana\nbecame a fellow.");
    EXPECT_FALSE(f.W("CharaNode2").shown);
    // Ids 0, 2 and the new 3 make three of five places.
    EXPECT_EQ(f.W("ListTitle").text, "Invite to guild(3/5)");
    EXPECT_EQ(f.W("MoneyText").text, "0");
    EXPECT_EQ(f.W("WaitText").text, "2 / 3");
    EXPECT_EQ(f.Sounds(BarController::kHireSound), 1);
    EXPECT_EQ(LoadMemberOrDefault(f.Save(), 3).name, "Luana");
    // The second slot is saved as empty, so it is not generated again on the next visit.
    EXPECT_EQ(LoadChara(f.Save(), 2)->charaNo, 0);
}

TEST_F(BarScreenTest, ShortMoneyDrawsThePriceRedAndHiresNobodyAFullDormitorySaysSo) {
    f.Data().money = 299;
    OpenBar(ThreePlainCandidates(1, 2, 17));
    f.Tap("CharaNode1");
    EXPECT_EQ(f.W("ConfPanel/Window/BtnYes/PricePanel/Price").color, colors::Red);
    f.Tap("ConfPanel/Window/BtnYes");
    EXPECT_FALSE(f.W("ConfPanel").shown);
    EXPECT_TRUE(f.W("RefusalNotice").shown);
    EXPECT_EQ(f.W("RefusalNotice/Text").text, "Not enough money");
    EXPECT_FALSE(f.W("EndPanel").shown);
    EXPECT_FALSE(f.W("ChangePanel").shown);
    EXPECT_EQ(f.Data().Guild_Member_ID.size(), 1u);

    f.Data().money = 1000;
    f.Data().Guild_Member_ID = {0, 1};
    f.Data().Guild_Member_State = {0, 0};
    f.Tap("CharaNode1");
    f.Tap("ConfPanel/Window/BtnYes");
    EXPECT_TRUE(f.W("ChangePanel").shown);
    EXPECT_EQ(f.W("ChangePanel/Window/MsgText").text, "The dormitory is full.\nNo room for a new member.");
    EXPECT_EQ(f.Data().money, 1000);
}

TEST_F(BarScreenTest, CountdownRunsByFramesButNotInTheBackground) {
    OpenBar(ThreePlainCandidates(1, 2, 17));
    // A whole second has to pass in frames before the text moves from 30:00 to 29:59.
    f.Frames(31);
    EXPECT_EQ(f.W("ReTimeText").text, "29:59");
    f.game.Scenes().Pause();
    f.Frames(900);
    f.game.Scenes().Resume();
    EXPECT_EQ(f.W("ReTimeText").text, "29:59");
    // The store holds 1799 s, and the 900 frames run while paused took nothing off.
    EXPECT_FLOAT_EQ(f.Prefs().GetFloat("BarReloadTime", 0), 1799);
}

TEST_F(BarScreenTest, LeavingWithThousandSecondsAndComingBackFourHundredLaterShowsTenMinutes) {
    // No moment is stored yet, so the first opening takes these 1000 s as they are. Leaving stores
    // the moment from which the later 400 s count: 1000 - 400 = 600, or 10:00.
    f.Prefs().SetFloat("BarReloadTime", 1000);
    OpenBar(ThreePlainCandidates(1, 2, 17));
    f.Leave();
    f.Clock().AdvanceSeconds(400);
    f.Open("BarForm");  // the stored candidates: no draws
    EXPECT_EQ(f.W("ReTimeText").text, "10:00");
}

TEST_F(BarScreenTest, PaidRenewalAsksForManastonesAndRefusesWithoutThem) {
    f.Data().mana = 3;
    OpenBar(ThreePlainCandidates(1, 2, 17));
    f.Tap("BtnReload");
    Widget& win = f.W("ReloadPanel/Window");
    EXPECT_EQ(win.Child("MsgText").text, "Would you like to consume\nmanastones and update the list?");
    EXPECT_TRUE(win.Child("CostPanel").shown);
    EXPECT_EQ(win.Child("CostPanel/CostMana").text, "6");
    EXPECT_EQ(win.Child("CostPanel/CostMana").color, colors::Red);
    f.Tap("ReloadPanel/Window/BtnYes");
    // Unlike hiring without money, a refused renewal keeps its dialog open, which lets the next
    // Yes work without tapping BtnReload again.
    EXPECT_TRUE(f.W("ReloadPanel").shown);
    EXPECT_EQ(f.Data().mana, 3);

    f.Data().mana = 10;
    f.Script(ThreePlainCandidates(4, 6, 8));
    f.Tap("ReloadPanel/Window/BtnYes");
    EXPECT_TRUE(f.Random().Empty());
    EXPECT_EQ(f.Save().GetInt("mana", -1), 4);
    EXPECT_EQ(f.W("ManaText").text, "4");
    EXPECT_EQ(f.W("ReTimeText").text, "30:00");
    EXPECT_EQ(f.W("ChangePanel/Window/MsgText").text, "The members in the BAR\nare updated.");
    EXPECT_EQ(LoadChara(f.Save(), 3)->charaNo, 8);
    EXPECT_EQ(f.Sounds(BarController::kRenewSound), 1);
}

TEST_F(BarScreenTest, AFreeRenewalInJapaneseRefillsAnEmptySlot) {
    MembersFixture ja("Japanese");
    // With no time left the renewal costs nothing, so the dialog hides its cost panel.
    ja.Prefs().SetFloat("BarReloadTime", 0);
    CharaData hired;
    SaveChara(ja.Save(), 1, hired);  // charaNo 0: hired earlier
    std::vector<int> draws = ThreePlainCandidates(2, 4, 6);
    draws.erase(draws.begin(), draws.begin() + 12);  // slot 1 is empty: no draws for it
    ja.Script(draws);
    ja.Open("BarForm");
    EXPECT_FALSE(ja.W("CharaNode1").shown);
    EXPECT_EQ(ja.W("ReTimeText").text, "00:00");
    ja.Tap("BtnReload");
    EXPECT_EQ(ja.W("ReloadPanel/Window/MsgText").text, "酒場に新しい人を募集しますか？");
    EXPECT_FALSE(ja.W("ReloadPanel/Window/CostPanel").shown);
    ja.Script(ThreePlainCandidates(2, 4, 6));
    ja.Tap("ReloadPanel/Window/BtnYes");
    EXPECT_TRUE(ja.W("CharaNode1").shown);
    EXPECT_EQ(ja.W("CharaNode1/Name").text, "名前：ルアナ");
    // Nothing here sets the mana, so 100 is what the game started with.
    EXPECT_EQ(ja.Data().mana, 100);
    EXPECT_EQ(ja.W("ChangePanel/Window/MsgText").text, "酒場にいるメンバーが\n更新されました。");
}

}  // namespace
