// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "state/MemberData.h"
#include "tests/support/TestGame.h"

namespace {

using List = std::vector<std::int32_t>;

// The master at level 89, Ann at 93 (reborn once) and Bo at 90; one stone.
struct RebornFixture {
    explicit RebornFixture(const std::string& language = "English", int stones = 1) : t(language) {
        t.Save().SetIntList("Guild_Member_ID", {0, 1, 2});
        t.Save().SetIntList("Guild_Member_State", {0, 0, 0});
        SaveMember(t.Save(), 0, Member("Master", 89, 0));
        MemberData ann = Member("Ann", 93, 1);
        ann.charaNo = 12;
        ann.rank = 3;
        ann.job = 1;
        ann.weapon = 8;
        ann.armor = 7;
        ann.skill1 = 2;
        ann.sLv1 = 20;
        SaveMember(t.Save(), 1, ann);
        SaveMember(t.Save(), 2, Member("Bo", 90, 0));
        List items(116, 0);
        items[15] = stones;
        t.Save().SetIntList("ItemList", items);
    }
    // None of the four stats divides evenly by ten, so dropping a fraction can be told from
    // rounding: 20% of 1,234 is 246.8 and must give 246, not 247.
    static MemberData Member(const std::string& name, int level, int tensei) {
        MemberData m;
        m.name = name;
        m.level = level;
        m.exp = 900;
        m.hp = 4321;
        m.atk = 1234;
        m.def = 987;
        m.spd = 456;
        m.tensei = tensei;
        return m;
    }
    void Open() { t.Open("ShopRebornForm"); }
    std::string Text(const std::string& path) { return t.W(path).text; }
    TestGame t;
};

TEST(ShopRebornScreen, OnlyMembersFromLevelNinetyHaveARow) {
    RebornFixture f;
    f.Open();
    EXPECT_EQ(f.Text("PlaceTitle/Text"), "Reincarnation shop");
    EXPECT_EQ(f.Text("ListTitle"), "Please select a character to be reincarnation.");
    EXPECT_EQ(f.Text("ItemPanel/Title"), "Reincarnation stone");
    EXPECT_EQ(f.Text("ItemPanel/Text"), "1");
    // The master is at level 89, one short of the limit. FindPath gives a null pointer for a
    // missing row, so absence can be tested.
    EXPECT_EQ(f.t.W("MemberList").FindPath("CharaNode00"), nullptr);
    EXPECT_EQ(f.Text("CharaNode01/Name"), "Name : Ann");
    EXPECT_EQ(f.Text("CharaNode02/Name"), "Name : Bo");
}

TEST(ShopRebornScreen, TheConfirmationNamesTheShareAndTheStones) {
    RebornFixture f;
    f.Open();
    f.t.Do("tap CharaNode01");
    ASSERT_TRUE(f.t.W("ConfPanel").shown);
    EXPECT_EQ(f.Text("ConfPanel/Window/TitleText"), "- Reincarnation -");
    // Ann was reborn once before, so her next share is 10 × (1 + 1) = 20%; Bo, never reborn, gets
    // 10% below.
    EXPECT_EQ(f.Text("ConfPanel/Window/MsgText"), "All status will be 20% \nand the level will be 1.");
    // Needed stones come first, held stones second; with an empty stock the same text reads 1 / 0.
    EXPECT_EQ(f.Text("ConfPanel/Window/Price"), "1 / 1");
    EXPECT_EQ(f.t.W("ConfPanel/Window/Price").color, colors::White);
    EXPECT_EQ(f.Text("ConfPanel/Window/BtnYes/Text"), "To reincarnation");
    EXPECT_EQ(f.t.W("ConfPanel/Window/BtnYes/Text").fontSize, 22);
    EXPECT_EQ(f.Text("ConfPanel/Window/BtnNo/Text"), "Close");
    f.t.Do("tap ConfPanel/Window/BtnNo");
    EXPECT_FALSE(f.t.W("ConfPanel").shown);
    f.t.Do("tap CharaNode02");
    EXPECT_EQ(f.Text("ConfPanel/Window/MsgText"), "All status will be 10% \nand the level will be 1.");
}

TEST(ShopRebornScreen, ARebirthShowsTheNewStatusAndTheRowGoes) {
    RebornFixture f;
    f.Open();
    f.t.Do("tap CharaNode01");
    f.t.Do("tap ConfPanel/Window/BtnYes");
    EXPECT_FALSE(f.t.W("ConfPanel").shown);
    ASSERT_TRUE(f.t.W("RebornPanel").shown);
    // Read back from the save rather than from the card, so the check covers what a restart would
    // find.
    const MemberData ann = *LoadMember(f.t.Save(), 1);
    EXPECT_EQ(ann.level, 1);
    EXPECT_EQ(ann.tensei, 2);
    EXPECT_EQ(ann.hp, 864);   // 4,321 x 0.2
    EXPECT_EQ(ann.atk, 246);  // 1,234 x 0.2
    EXPECT_EQ(ann.weapon, 8);
    EXPECT_EQ(f.t.Save().GetIntList("ItemList", {})[15], 0);
    EXPECT_EQ(f.Text("ItemPanel/Text"), "0");
    const std::string card = "RebornPanel/Window/Card/";
    EXPECT_EQ(f.Text("RebornPanel/Window/MsgTitle"), "- Status -");
    EXPECT_EQ(f.t.W(card + "Image").sprite, "Member/chara12");
    EXPECT_EQ(f.Text(card + "Level"), "Lv:1");
    EXPECT_EQ(f.Text(card + "Tensei"), "Reincarnation:2");
    EXPECT_EQ(f.Text(card + "Name"), "Name : Ann");
    EXPECT_EQ(f.Text(card + "HP"), "HP : 864");
    // The record keeps 246; the card multiplies it by 1.2 to 295.2 and shows 295, so shown and
    // saved attack differ.
    EXPECT_EQ(f.Text(card + "ATK"), "ATK : 295");  // the ATK skill's 20 % shown on top
    EXPECT_EQ(f.t.W(card + "ATK").color, colors::Cyan);
    EXPECT_EQ(f.Text(card + "Weapon/Text"), "Lv8");
    EXPECT_EQ(f.Text(card + "Exp"), "Next Lv : 8 Exp");
    int sounds = 0;
    // A matching entry adds 1, so the sum counts how often the sound was played and a double
    // trigger would show as 2.
    for (const std::string& e : f.t.Audio().log) sounds += e == "sound:se_reborn";
    EXPECT_EQ(sounds, 1);
    // Ann is at level 1 now and no longer qualifies, so her row has to go without the form being
    // reopened.
    EXPECT_EQ(f.t.W("MemberList").FindPath("CharaNode01"), nullptr);
    EXPECT_NE(f.t.W("MemberList").FindPath("CharaNode02"), nullptr);
    f.t.Do("tap RebornPanel/Window/BtnClose");
    EXPECT_FALSE(f.t.W("RebornPanel").shown);
    // The last stone is gone: the count shows red and Yes does nothing.
    f.t.Do("tap CharaNode02");
    EXPECT_EQ(f.Text("ConfPanel/Window/Price"), "1 / 0");
    EXPECT_EQ(f.t.W("ConfPanel/Window/Price").color, colors::Red);
    f.t.Do("tap ConfPanel/Window/BtnYes");
    // A refused Yes leaves the panel open, and Bo's saved level of 90 shows that his rebirth did
    // not happen.
    EXPECT_TRUE(f.t.W("ConfPanel").shown);
    EXPECT_EQ(LoadMember(f.t.Save(), 2)->level, 90);
}

TEST(ShopRebornScreen, JapaneseTexts) {
    RebornFixture f("Japanese");
    f.Open();
    EXPECT_EQ(f.Text("PlaceTitle/Text"), "転生屋");
    EXPECT_EQ(f.Text("ListTitle"), "転生するキャラを選択してください。");
    EXPECT_EQ(f.t.W("ListTitle").fontSize, 24);
    EXPECT_EQ(f.Text("ItemPanel/Title"), "転生の石");
    f.t.Do("tap CharaNode02");
    EXPECT_EQ(f.Text("ConfPanel/Window/TitleText"), "- 転生 -");
    EXPECT_EQ(f.Text("ConfPanel/Window/MsgText"), "全ステータスが10％になり、\nレベルが１になります。");
    EXPECT_EQ(f.Text("ConfPanel/Window/BtnYes/Text"), "転生する");
    EXPECT_EQ(f.t.W("ConfPanel/Window/BtnYes/Text").fontSize, 28);
    EXPECT_EQ(f.Text("ConfPanel/Window/BtnNo/Text"), "しない");
    f.t.Do("tap ConfPanel/Window/BtnYes");
    const std::string card = "RebornPanel/Window/Card/";
    EXPECT_EQ(f.Text("RebornPanel/Window/MsgTitle"), "- ステータス -");
    EXPECT_EQ(f.Text(card + "Level"), "Lv：1");
    EXPECT_EQ(f.Text(card + "Tensei"), "転生回数：1回");
    // 987 × 10% is 98.7, cut to 98.
    EXPECT_EQ(f.Text(card + "DEF"), "守備力：98");
    EXPECT_EQ(f.Text(card + "Exp"), "次のLvまで：8 Exp");
}

}  // namespace
