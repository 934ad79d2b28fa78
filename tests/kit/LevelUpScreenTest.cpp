// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kit/LevelUpPanels.h"
#include "kit/LevelUpScreen.h"
#include "tests/support/TestGame.h"

namespace {

// A site with two levels of 3 each, level n + 1 costing (n + 1) * 1,000
// money and n + 1 material; the material is 5 held.
class SampleSite final : public LevelUpScreen {
public:
    explicit SampleSite(Context& ctx) : LevelUpScreen(ctx, "MineForm", "Back/mine"), data_(ctx.data) {}
    int level[3] = {0, 0, 2};
    int bought = 0, boughtFrom = -1;
    std::int64_t boughtPrice = 0;

protected:
    void BuildContent() override {
        const level_up_panels::SiteBar bar = level_up_panels::AddSiteBar(Content(), "SoulPanel", "Item/014");
        BuildLevelPanels("Item/014");
        BuildHelp();
        bar.levelUp.button.onClick = [this] { BtnLevelUp(); };
        bar.help.button.onClick = [this] { BtnHelpOpen(); };
    }
    void OnOpened() override {
        HideSitePanels();
        LocalizeLevelPanels("- Site -");
    }
    LevelOffer Offer(int kind) const override {
        LevelOffer o;
        o.level = level[kind];
        o.max = o.level >= 3;
        o.price = (o.level + 1) * 1000;
        o.material = o.level + 1;
        o.materialHeld = 5;
        o.name = kind == 1 ? "Growth" : "Expansion";
        o.confirmName = kind == 1 ? "Growth" : "Field";
        o.text = "what it does";
        return o;
    }
    bool CanLevelUp(int kind) const override { return level[kind] < 3 && data_.money >= (level[kind] + 1) * 1000; }
    bool BuyLevel(int kind) override {
        Data().money -= (level[kind] + 1) * 1000;
        ++level[kind];
        return true;
    }
    void OnLevelBought(int kind, const LevelOffer& offer) override {
        bought = kind;
        boughtFrom = offer.level;
        boughtPrice = offer.price;
    }

private:
    const DataStorage& data_;
};

struct LevelUpScreenTest : ::testing::Test {
    LevelUpScreenTest() {
        t.game.Scenes().Register("MineForm", [this] {
            auto s = std::make_unique<SampleSite>(t.game.Ctx());
            // Taken before the pointer is handed over; the scene owns the site, so this is valid
            // only while the scene stays open.
            site = s.get();
            return s;
        });
        t.Open("MineForm");
    }
    TestGame t;
    SampleSite* site = nullptr;
};

// The title names the level to be bought, one above the current one. The max flag alone decides on
// LvMax, even with the level still at 1.
TEST(LevelTitles, NextLevelMaxAndConfirmation) {
    LevelOffer o;
    o.level = 1;
    o.name = "Expansion";
    o.confirmName = "Field";
    EXPECT_EQ(level_titles::Button(o), "Expansion[Lv2]");
    EXPECT_EQ(level_titles::Confirmation(o), "- Field[Lv2] -");
    o.max = true;
    EXPECT_EQ(level_titles::Button(o), "Expansion[LvMax]");
}

TEST_F(LevelUpScreenTest, SiteBarAndPanelShowEachLevel) {
    EXPECT_EQ(t.W("SoulPanel/Image").sprite, "Item/014");
    EXPECT_EQ(t.W("BtnHelpOpen/Text").text, "?");
    // Enough for the 1,000 of Growth but not for the 3,000 of Expansion, so one panel shows both
    // price colours.
    t.Data().money = 1500;
    t.Do("tap BtnLevelUp");
    ASSERT_TRUE(t.W("LevelUpPanel").shown);
    Widget& growth = t.W("LevelUpPanel/Window/BtnLevelUp1");
    EXPECT_EQ(growth.Child("Title").text, "Growth[Lv1]");
    EXPECT_EQ(growth.Child("MoneyText").text, "1,000");
    EXPECT_EQ(growth.Child("MoneyText").color, colors::White);
    EXPECT_EQ(growth.Child("MaterialText").text, "1");
    Widget& field = t.W("LevelUpPanel/Window/BtnLevelUp2");
    EXPECT_EQ(field.Child("Title").text, "Expansion[Lv3]");
    EXPECT_EQ(field.Child("MoneyText").text, "3,000");
    EXPECT_EQ(field.Child("MoneyText").color, colors::Red);  // 1,500 held
    EXPECT_EQ(t.W("LevelUpPanel/Window/TitleText").text, "- Site -");
}

TEST_F(LevelUpScreenTest, HelpOpensFromTheQuestionMarkAndCloses) {
    EXPECT_FALSE(t.W("HelpPanel").shown);
    t.Do("tap BtnHelpOpen");
    ASSERT_TRUE(t.W("HelpPanel").shown);
    EXPECT_EQ(t.W("HelpPanel/Window/TitleText").text, "- Help -");
    t.Do("tap BtnHelpClose");
    EXPECT_FALSE(t.W("HelpPanel").shown);
}

TEST_F(LevelUpScreenTest, ARefusedLevelOpensNoConfirmation) {
    t.Data().money = 1500;
    site->BtnLevelUp();
    t.Do("tap LevelUpPanel/Window/BtnLevelUp2");
    EXPECT_FALSE(t.W("LevelUpConfPanel").shown);
    EXPECT_EQ(site->levelUpCase, 0);
    // Accepting with no kind chosen must do nothing.
    site->BtnLevelUpAccept();
    EXPECT_EQ(site->bought, 0);
}

TEST_F(LevelUpScreenTest, AcceptBuysOnceAndRedrawsThePanel) {
    t.Data().money = 2500;
    site->BtnLevelUp();
    t.Do("tap LevelUpPanel/Window/BtnLevelUp1");
    ASSERT_TRUE(t.W("LevelUpConfPanel").shown);
    EXPECT_EQ(t.W("LevelUpConfPanel/Window/TitleText").text, "- Growth[Lv1] -");
    EXPECT_EQ(t.W("LevelUpConfPanel/Window/MoneyText").text, "1,000");
    t.Do("tap LevelUpConfPanel/Window/BtnYes");
    EXPECT_EQ(site->bought, 1);
    EXPECT_EQ(site->boughtFrom, 0);
    EXPECT_EQ(site->boughtPrice, 1000);
    EXPECT_EQ(t.Data().money, 1500);
    EXPECT_FALSE(t.W("LevelUpConfPanel").shown);
    EXPECT_EQ(site->levelUpCase, 0);
    // The panel behind the confirmation is drawn anew from a fresh offer: level 1 is held now, so
    // level 2 is on sale.
    EXPECT_EQ(t.W("LevelUpPanel/Window/BtnLevelUp1/Title").text, "Growth[Lv2]");
    site->BtnLevelUpAccept();  // nothing confirmed any more
    EXPECT_EQ(t.Data().money, 1500);
}

}  // namespace
