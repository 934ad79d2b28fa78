// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kit/StandardScreen.h"
#include "state/MemberData.h"
#include "tests/shops/ShopScreenFixture.h"

namespace {

// A purchase the player cannot afford changes nothing but says why, with
// the refusal sound, and the notice goes by itself.
TEST(RefusalNotice, AnUnaffordablePurchaseSaysWhatIsLackingAndFades) {
    struct Case {
        const char* language;
        const char* scene;
        const char* shown;
    } cases[] = {
        {"English", "ShopGeneralForm", "Not enough money"},
        {"Japanese", "ShopGeneralForm", "お金が足りません"},
        {"English", "ShopExchangeForm", "Not enough manastones"},
        {"Japanese", "ShopExchangeForm", "魔石が足りません"},
    };
    for (const Case& c : cases) {
        ShopScreen t(c.language);
        t.Data().money = 5;
        t.Data().mana = 0;
        t.Open(c.scene);
        EXPECT_FALSE(t.W("RefusalNotice").shown);
        t.Do("tap FoodNode");
        t.Do("tap ConfPanel/Window/BtnYes");
        EXPECT_TRUE(t.W("RefusalNotice").shown) << c.scene;
        EXPECT_EQ(t.W("RefusalNotice/Text").text, c.shown);
        EXPECT_EQ(t.Sounds(StandardScreen::kRefusalSound), 1) << c.scene;
        EXPECT_TRUE(t.W("ConfPanel").shown) << "the offer stays to be changed";
        EXPECT_FALSE(t.Save().Has("money"));
        EXPECT_FALSE(t.Save().Has("mana"));
        EXPECT_FALSE(t.Save().Has("food"));
        t.Do("wait 1");
        EXPECT_TRUE(t.W("RefusalNotice").shown) << "still readable after a second";
        t.Do("wait 1");
        EXPECT_FALSE(t.W("RefusalNotice").shown) << "gone by itself";
    }
}

}  // namespace

namespace {

MemberData Apprentice() {
    MemberData m;
    m.name = "Russel";
    m.charaNo = 19;
    m.job = 3;
    m.rank = 1;
    m.level = 90;
    m.exp = 900;
    m.hp = 70;
    m.atk = 31;
    m.def = 25;
    m.spd = 40;
    m.skill1 = 2;
    m.sLv1 = 20;
    return m;
}

// Potions, the rebirth stone and the shop's enlargement: a guild without
// what it takes is told so, and the last tap stores nothing.
TEST(RefusalNotice, PotionsStonesAndShelvesSayWhatIsLacking) {
    struct Case {
        const char* site;
        const char* scene;
        std::vector<const char*> taps;  // the last one is refused
        Shortage lacking;
    } sites[] = {
        {"skill arousal",
         "TrainingForm",
         {"KunrenNode2", "CharaNode01", "SkillPanel/Window/BtnSkill2", "SkillConfPanel/Window/BtnYES"},
         Shortage::Items},
        {"skill effect change",
         "TrainingForm",
         {"KunrenNode3", "CharaNode01", "SkillPanel/Window/BtnSkill1", "SkillConfPanel/Window/BtnYES"},
         Shortage::Items},
        {"rank up", "TrainingForm", {"KunrenNode4", "CharaNode01", "RankConfPanel/Window/BtnYES"}, Shortage::Items},
        {"rebirth", "ShopRebornForm", {"CharaNode01", "ConfPanel/Window/BtnYes"}, Shortage::Items},
        {"more shelves", "GuildShopForm", {"BtnLevelup", "LevelConfPanel/Window/BtnYes"}, Shortage::Money},
    };
    const struct {
        const char* language;
        const char* items;
        const char* money;
    } languages[] = {
        {"English", "Not enough items", "Not enough money"},
        {"Japanese", "アイテムが足りません", "お金が足りません"},
    };
    for (const auto& l : languages) {
        for (const Case& c : sites) {
            SCOPED_TRACE(std::string(c.site) + " in " + l.language);
            ShopScreen t(l.language);
            DataStorage& d = t.Data();
            d.money = 5;
            d.TrainingRoom = 1;
            d.GuildShopLevel = 2;
            d.Guild_Member_ID = {0, 3};
            d.Guild_Member_State = {0, 0};
            SaveMember(t.Save(), 0, MakeGuildMaster("Master"));
            SaveMember(t.Save(), 3, Apprentice());
            std::fill(d.ItemList.begin(), d.ItemList.end(), 0);
            t.Open(c.scene);
            for (std::size_t i = 0; i + 1 < c.taps.size(); ++i) t.Do(std::string("tap ") + c.taps[i]);
            const auto stored = t.Save().Raw();
            const std::uint64_t commits = t.Save().CommitCount();
            t.Do(std::string("tap ") + c.taps.back());
            EXPECT_TRUE(t.W("RefusalNotice").shown);
            EXPECT_EQ(t.W("RefusalNotice/Text").text, c.lacking == Shortage::Money ? l.money : l.items);
            EXPECT_EQ(t.Sounds(StandardScreen::kRefusalSound), 1);
            EXPECT_EQ(t.Save().CommitCount(), commits) << "nothing stored";
            EXPECT_TRUE(t.Save().Raw() == stored) << "nothing changed";
            EXPECT_EQ(d.money, 5);
            t.Do("wait 2");
            EXPECT_FALSE(t.W("RefusalNotice").shown) << "gone by itself";
        }
    }
}

// Where nothing is lacking the refusal stays silent: a member at rank S
// cannot rank up whatever the guild holds.
TEST(RefusalNotice, ARankSMemberIsRefusedWithoutANotice) {
    ShopScreen t("English");
    DataStorage& d = t.Data();
    d.TrainingRoom = 1;
    d.Guild_Member_ID = {0, 3};
    d.Guild_Member_State = {0, 0};
    MemberData top = Apprentice();
    top.rank = 4;
    SaveMember(t.Save(), 0, MakeGuildMaster("Master"));
    SaveMember(t.Save(), 3, top);
    d.ItemList[12] = 0;
    t.Open("TrainingForm");
    t.Do("tap KunrenNode4");
    t.Do("tap CharaNode01");
    ASSERT_TRUE(t.W("RankConfPanel").shown);
    t.Do("tap RankConfPanel/Window/BtnYES");
    EXPECT_FALSE(t.W("RefusalNotice").shown);
    EXPECT_EQ(t.Sounds(StandardScreen::kRefusalSound), 0);
}

}  // namespace
