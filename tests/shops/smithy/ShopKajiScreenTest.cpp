// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "state/MemberData.h"
#include "tests/support/TestGame.h"

namespace {

using List = std::vector<std::int32_t>;

// The master (job 0, weapon 2, armour 3) and Ann (job 1, weapon 10); a third
// member number without a record. 14 iron, 6 copper, 7 green fruit, 5,000 gold.
struct KajiFixture {
    explicit KajiFixture(const std::string& language = "English") : t(language) {
        t.Save().SetInt("money", 5000);
        t.Save().SetIntList("Guild_Member_ID", {0, 1, 2});
        t.Save().SetIntList("Guild_Member_State", {0, 0, 0});
        MemberData master;
        master.name = "Master";
        master.level = 12;
        master.weapon = 2;
        master.armor = 3;
        SaveMember(t.Save(), 0, master);
        MemberData ann;
        ann.name = "Ann";
        ann.level = 30;
        ann.job = 1;
        ann.weapon = 10;
        ann.armor = 9;
        SaveMember(t.Save(), 1, ann);
        List items(116, 0);
        items[16] = 14;
        items[17] = 6;
        items[37] = 7;
        t.Save().SetIntList("ItemList", items);
    }
    void Open() { t.Open("ShopKajiForm"); }
    std::string Text(const std::string& path) { return t.W(path).text; }
    Widget& Block(const char* name) { return t.W(std::string("ConfPanel/Window/") + name); }
    TestGame t;
};

TEST(ShopKajiScreen, ListsMembersWithARecordAndTheSmithysLevel) {
    KajiFixture f;
    f.Open();
    EXPECT_EQ(f.Text("PlaceTitle/Text"), "Blacksmith");
    EXPECT_EQ(f.Text("ListTitle"), "Strengthen weapon and armor");
    // The fixture saves no BlacksmithLevel, so 3 is what a save without that key starts with.
    EXPECT_EQ(f.Text("KajiLevel"), "Blacksmith Lv3");
    EXPECT_EQ(f.Text("CharaNode00/Name"), "Name : Master");
    EXPECT_EQ(f.Text("CharaNode00/Equip1/Text"), "Lv2");
    EXPECT_EQ(f.Text("CharaNode01/Name"), "Name : Ann");
    EXPECT_EQ(f.t.W("MemberList").FindPath("CharaNode02"), nullptr);
    EXPECT_FALSE(f.t.W("ConfPanel").shown);
}

TEST(ShopKajiScreen, TheDialogShowsBothBlocksForTheMembersLevels) {
    KajiFixture f;
    f.Open();
    f.t.Do("tap CharaNode00");
    ASSERT_TRUE(f.t.W("ConfPanel").shown);
    EXPECT_EQ(f.Text("ConfPanel/Window/MsgTitle"), "- Strengthen weapon and armor -");
    EXPECT_EQ(f.t.W("ConfPanel/Window/MsgTitle").fontSize, 26);
    EXPECT_EQ(f.Text("BtnWeapon/ItemTitle"), "Required material :");
    EXPECT_EQ(f.Block("BtnWeapon/Icon").sprite, "Icon/weapon1");
    // The block shows the level to be bought, not the one owned: weapon 2 gives Lv3, with a bonus
    // of 2 × 3% = 6%.
    EXPECT_EQ(f.Text("BtnWeapon/Icon/Text"), "Lv3");
    EXPECT_EQ(f.Text("BtnWeapon/Effect"), "ATK+6%");
    // Needed count first, held count in brackets: 10 of 14 iron is enough, while 10 copper with 6
    // held, further down, is not and turns red.
    EXPECT_EQ(f.Text("BtnWeapon/ItemName1"), "Iron × 10 [14]");
    EXPECT_EQ(f.Text("BtnWeapon/ItemName2"), "Green fruit × 5 [7]");
    EXPECT_EQ(f.Text("BtnWeapon/ItemName3"), "1,200");
    EXPECT_EQ(f.Text("BtnArmor/Icon/Text"), "Lv4");
    EXPECT_EQ(f.Block("BtnArmor/Icon/Text").color, colors::Red);  // the smithy is at level 3
    EXPECT_EQ(f.Text("BtnArmor/ItemName1"), "Copper × 10 [6]");
    EXPECT_EQ(f.Block("BtnArmor/ItemName1").color, colors::Red);
    f.t.Do("tap ConfPanel/Window/BtnClose");
    f.t.Do("tap CharaNode01");
    EXPECT_EQ(f.Text("BtnWeapon/Icon/Text"), "LvMax");
    EXPECT_EQ(f.Text("BtnWeapon/Effect"), "ATK+30%");
    EXPECT_EQ(f.Text("BtnWeapon/ItemName1"), "----------");
    EXPECT_EQ(f.Block("BtnWeapon/Image1").sprite, "Icon/money");
    EXPECT_EQ(f.Text("BtnWeapon/ItemName2"), "");
    EXPECT_EQ(f.Text("BtnArmor/Effect"), "DEF+30%");
    // Armour 9 would go to 10, above the smithy's level 3, while weapon 10 has no next level at
    // all, so the two taps below are refused for different reasons.
    EXPECT_EQ(f.Text("BtnArmor/Icon/Text"), "Lv10");
    // Neither block of a member at the smithy's cap does anything.
    f.t.Do("tap BtnWeapon");
    f.t.Do("tap BtnArmor");
    EXPECT_EQ(f.t.Save().GetInt("money", 0), 5000);
}

TEST(ShopKajiScreen, AnUpgradePaysSavesAndLocksTheDialogForItsSequence) {
    KajiFixture f;
    // Both steps, 2 to 3 and 3 to 4, must be within the smithy's reach; at level 3 the second
    // would be refused.
    f.t.Save().SetInt("BlacksmithLevel", 5);
    f.Open();
    f.t.Do("tap CharaNode00");
    f.t.Do("tap BtnWeapon");
    // 5,000 - 1,200 = 3,800; iron goes 14 - 10 = 4 and fruit 7 - 5 = 2.
    EXPECT_EQ(f.t.Save().GetInt("money", 0), 3800);
    const List items = f.t.Save().GetIntList("ItemList", {});
    EXPECT_EQ(items[16], 4);
    EXPECT_EQ(items[37], 2);
    EXPECT_EQ(LoadMember(f.t.Save(), 0)->weapon, 3);
    EXPECT_EQ(f.Text("CharaNode00/Equip1/Text"), "Lv3");
    EXPECT_EQ(f.Text("StatePanel/MoneyPanel/MoneyText"), "3,800");
    // During the sequence: a second upgrade (3 to 4 needs 5 copper and 2,300) and closing are ignored.
    f.t.Do("tap BtnWeapon");
    f.t.Do("tap ConfPanel/Window/BtnClose");
    EXPECT_TRUE(f.t.W("ConfPanel").shown);
    // 6 copper, 3,800 gold and a level 5 smithy would allow this step, so it is the running
    // sequence that holds it back.
    EXPECT_EQ(LoadMember(f.t.Save(), 0)->weapon, 3);
    EXPECT_EQ(f.Text("BtnWeapon/Icon/Text"), "Lv3");  // redrawn when the sequence ends
    // Outlasts the sequence, whose end redraws the block and accepts taps again; without the wait
    // the next tap would be ignored.
    f.t.Do("wait 2.6");
    EXPECT_EQ(f.Text("BtnWeapon/Icon/Text"), "Lv4");
    EXPECT_EQ(f.Text("BtnWeapon/ItemName1"), "Copper × 5 [6]");
    EXPECT_EQ(f.Text("BtnWeapon/ItemName2"), "2,300");
    int anvil = 0;
    for (const std::string& e : f.t.Audio().log) anvil += e == "sound:se_kaji";
    EXPECT_EQ(anvil, 1);
    f.t.Do("tap BtnWeapon");
    EXPECT_EQ(LoadMember(f.t.Save(), 0)->weapon, 4);
    EXPECT_EQ(f.t.Save().GetInt("money", 0), 1500);
    f.t.Do("wait 2.6");
    f.t.Do("tap ConfPanel/Window/BtnClose");
    EXPECT_FALSE(f.t.W("ConfPanel").shown);
}

TEST(ShopKajiScreen, AJobOutsideTheTablesPaysLikeJobZeroAndKeepsTheIcons) {
    KajiFixture f;
    MemberData odd;
    odd.name = "Odd";
    odd.job = 9;
    odd.weapon = 4;
    odd.armor = 1;
    // Number 2 is already on the fixture's roster, so the record alone gives this member a row.
    SaveMember(f.t.Save(), 2, odd);
    MemberData ann = *LoadMember(f.t.Save(), 1);
    ann.job = 5;
    SaveMember(f.t.Save(), 1, ann);
    f.Open();
    // Ann goes first because the icons set for her are what the next dialog keeps: job 9 brings
    // none of its own, so weapon5 and armor3 stay.
    f.t.Do("tap CharaNode01");  // a wizard's icons
    EXPECT_EQ(f.Block("BtnWeapon/Icon").sprite, "Icon/weapon5");
    f.t.Do("tap ConfPanel/Window/BtnClose");
    f.t.Do("tap CharaNode02");
    EXPECT_EQ(f.Block("BtnWeapon/Icon").sprite, "Icon/weapon5");
    EXPECT_EQ(f.Block("BtnArmor/Icon").sprite, "Icon/armor3");
    EXPECT_EQ(f.Text("BtnWeapon/ItemName1"), "Copper × 10 [6]");
    EXPECT_EQ(f.Text("BtnWeapon/ItemName2"), "Enchanted flower × 5 [0]");
    EXPECT_EQ(f.Text("BtnWeapon/ItemName3"), "4,000");
    EXPECT_EQ(f.Text("BtnArmor/ItemName1"), "Iron × 10 [14]");
    // Armour 1 needs no second material, so the price moves up to the second line.
    EXPECT_EQ(f.Text("BtnArmor/ItemName2"), "600");
}

TEST(ShopKajiScreen, JapaneseTexts) {
    KajiFixture f("Japanese");
    f.Open();
    EXPECT_EQ(f.Text("PlaceTitle/Text"), "鍛冶屋");
    EXPECT_EQ(f.Text("ListTitle"), "武器・防具を強化する");
    EXPECT_EQ(f.Text("KajiLevel"), "鍛冶屋レベル：3");
    f.t.Do("tap CharaNode00");
    EXPECT_EQ(f.Text("ConfPanel/Window/MsgTitle"), "- 武器・防具を強化する -");
    EXPECT_EQ(f.t.W("ConfPanel/Window/MsgTitle").fontSize, 32);
    EXPECT_EQ(f.Text("BtnArmor/ItemTitle"), "必要な素材：");
    EXPECT_EQ(f.Text("BtnWeapon/ItemName1"), "鉄 × 10 [14]");
    EXPECT_EQ(f.Text("ConfPanel/Window/BtnClose/Text"), "とじる");
}

}  // namespace
