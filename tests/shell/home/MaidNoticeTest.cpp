// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "shell/home/MaidNotice.h"
#include "tests/shell/home/HomeFixture.h"

namespace {

// Text of the notice on the screen, or an empty string while the maid panel is closed. The quest
// panel is asked first, so its title is taken whenever a boss reward is up.
std::string Shown(HomeFixture& h) {
    if (!h.W("MaidPanel").shown) return "";
    if (h.W("QuestPanel").shown) return h.W("QuestPanel/TitleText").text;
    return h.W("FacilityText").text;
}

TEST(MaidNoticeQueue, TakesTheFirstAndEveryCopyOfIt) {
    struct Case {
        const char* queue;
        const char* code;  // "" = nothing
        int number;
        const char* left;
    } cases[] = {
        {"", "", 0, ""},         {"S01Q03S02", "S01", 1, "Q03S02"}, {"Q01S01Q01Q01", "Q01", 1, "S01"},
        {"B51", "B51", 51, ""},  {"SxxS01", "Sxx", -1, "S01"},  // unreadable number
        {"S0", "", 0, ""},                                      // a fragment is dropped
        {"S01Q0", "S01", 1, ""},
    };
    for (const Case& c : cases) {
        std::string queue = c.queue;
        auto n = TakeNotice(queue);
        if (*c.code == 0) {
            EXPECT_FALSE(n) << c.queue;
        } else {
            ASSERT_TRUE(n) << c.queue;
            EXPECT_EQ(n->code, c.code);
            EXPECT_EQ(n->number, c.number);
        }
        EXPECT_EQ(queue, c.left) << c.queue;
    }
}

// The rows stand where the amount changes: 50 up to quest 7 and 100 from 8, 150 from 12, 200 from
// 16, 300 from 20, 500 from 22, and 50 again from 24.
TEST(BossRewardTable, AmountsItemsAndFood) {
    struct Case {
        int quest, amount, item, food;  // food: the quest's food x 3 members x 10
    } cases[] = {{1, 50, 13, 150},    {2, 50, 13, 300},    {3, 50, 14, 450},    {7, 50, 14, 1050},
                 {8, 100, 13, 1200},  {11, 100, 14, 1650}, {12, 150, 13, 1800}, {15, 150, 14, 2250},
                 {16, 200, 13, 2400}, {19, 200, 14, 2850}, {20, 300, 13, 3000}, {21, 300, 14, 3300},
                 {22, 500, 13, 3600}, {23, 500, 14, 4500}, {24, 50, 13, 3600},  {25, 50, 14, 3750}};
    MemorySaveStore save;
    DataStorage data(save);
    data.Load("English");
    // Three members for the food column: quest 1 costs 5 food, so 5 x 3 x 10 = 150.
    data.Guild_Member_ID = {0, 1, 2};
    for (const Case& c : cases) {
        BossReward r = BossRewardOf(c.quest, data);
        EXPECT_EQ(r.amount, c.amount) << c.quest;
        EXPECT_EQ(r.item, c.item) << c.quest;
        EXPECT_EQ(r.food, c.food) << c.quest;
    }
}

TEST(GuildHomeMaid, NoticesShowOnePanelAtATimeInOrder) {
    HomeFixture h;
    h.Data().FirstFormFlg = "S01Q03S02";
    h.Open();
    EXPECT_EQ(Shown(h), "A forest of grace\nhas been added to the guild home.");
    EXPECT_EQ(h.W("FacilityImage").sprite, "Guild/move_05");
    // Removed before it is shown, and saved at once.
    EXPECT_EQ(h.Save().GetString("FirstFormFlg", "?"), "Q03S02");
    h.Home().BtnMaidClose();
    EXPECT_EQ(Shown(h), "Get the boss punishing reward.\nA new product was added to the\ngeneral shop and exchange shop.");
    EXPECT_FALSE(h.W("FacilityPanel").shown);
    h.Home().BtnMaidClose();
    EXPECT_EQ(Shown(h), "A moere mine\nhas been added to the guild home.");
    h.Home().BtnMaidClose();
    EXPECT_FALSE(h.W("MaidPanel").shown);
    EXPECT_EQ(h.Data().FirstFormFlg, "");
    EXPECT_EQ(h.Save().GetString("FirstFormFlg", "?"), "");
    EXPECT_EQ(h.Sounds(Guild_Home_Controller::kEffectSound), 3);
}

TEST(GuildHomeMaid, DoubledNoticeShownAndPaidOnce) {
    HomeFixture h;
    h.Data().FirstFormFlg = "Q01Q01";
    const int mana = h.Data().mana;
    // Read after the fixture has loaded its data, so that only the commits made by Open are
    // counted.
    const auto commits = h.Save().CommitCount();
    h.Open();
    EXPECT_TRUE(h.W("QuestPanel").shown);
    // The notice leaves the queue in the same commit that pays it.
    EXPECT_EQ(h.Save().CommitCount(), commits + 1);
    EXPECT_EQ(h.Save().GetString("FirstFormFlg", "?"), "");
    h.Home().BtnMaidClose();
    EXPECT_FALSE(h.W("MaidPanel").shown);
    // Quest 1 pays 50; paying both copies would add 100.
    EXPECT_EQ(h.Data().mana, mana + 50);
    EXPECT_EQ(h.Data().ItemList[13], 50);
}

TEST(GuildHomeMaid, BossRewardsArePaidAndShown) {
    struct Case {
        const char* notice;
        int quest, item, amount;
        int foodGain;  // the quest's food x 2 members x 10
        const char* itemLine;
    } cases[] = {{"Q01", 1, 13, 50, 100, "Breath of life × 50"},
                 {"Q07", 7, 14, 50, 700, "Ore soul × 50"},
                 {"Q08", 8, 13, 100, 800, "Breath of life × 100"},
                 {"Q23", 23, 14, 500, 3000, "Ore soul × 500"}};
    for (const Case& c : cases) {
        HomeFixture h;
        DataStorage& d = h.Data();
        // Two members, so quest 7 with its 35 food gives 35 x 2 x 10 = 700. The state list below
        // is kept at the same length.
        d.Guild_Member_ID = {0, 4};
        d.Guild_Member_State = {0, 0};
        d.FirstFormFlg = c.notice;
        // Copied before Open, which already pays the reward.
        const int mana = d.mana, food = d.food;
        const int foodGain = c.foodGain;
        h.Open();
        EXPECT_EQ(d.ItemList[c.item], c.amount) << c.notice;
        EXPECT_EQ(d.mana, mana + c.amount) << c.notice;
        EXPECT_EQ(d.food, food + foodGain) << c.notice;
        EXPECT_EQ(h.Save().GetIntList("ItemList", {}).at(c.item), c.amount);
        EXPECT_EQ(h.Save().GetInt("mana", 0), mana + c.amount);
        EXPECT_EQ(h.Save().GetInt("food", 0), food + foodGain);
        EXPECT_EQ(h.W("QuestPanel/ItemImage").sprite, c.item == 13 ? "Item/013" : "Item/014");
        EXPECT_EQ(h.W("QuestPanel/ItemText1").text, "Manastone × " + std::to_string(c.amount));
        EXPECT_EQ(h.W("QuestPanel/ItemText2").text, "Food × " + std::to_string(foodGain));
        EXPECT_EQ(h.W("QuestPanel/ItemText3").text, c.itemLine);
        EXPECT_EQ(h.W("ManaText").text, std::to_string(mana + c.amount));
        // The rising gain text is filled in by a frame, not by the payment itself.
        h.Frames(1);
        EXPECT_EQ(h.W("ManaPanel/AddText").text, "+" + std::to_string(c.amount));
    }
}

// Each start value is closer to its cap than the reward is large. Quest 23 pays 500 mana and 500
// of item 14, so 9990 would become 10490 and 99,900 would become 100,400. Its food for one member
// is 150 x 10 = 1500, which also passes the limit.
TEST(GuildHomeMaid, RewardsStopAtTheirCaps) {
    HomeFixture h;
    h.Data().mana = 9990;
    h.Data().food = 9'999'000;
    h.Data().ItemList[14] = 99'900;
    h.Data().FirstFormFlg = "Q23";
    h.Open();
    EXPECT_EQ(h.Data().mana, 9999);
    EXPECT_EQ(h.Data().food, 9'999'999);
    EXPECT_EQ(h.Data().ItemList[14], 99'999);
}

TEST(GuildHomeMaid, FacilityAndBonusQuestNotices) {
    struct Case {
        const char* notice;
        const char* picture;
        const char* text;
    } cases[] = {
        {"S03", "Guild/move_08", "A guild shop\nhas been added to the guild home."},
        {"S04", "Guild/guild_home_step",
         "A training room has been added to\nthe guild home. A new product was\nadded to the exchange shop."},
        {"S05", "Guild/guild_lucky1", "A mysterious statue\nhas been added to the guild home."},
        {"S06", "Guild/guild_home_step",
         "The special skill of S rank was\nreleased in the training awakening\nmenu of the training room."},
        {"B51", "Quest/quest51", "A bonus quest has\nappeared in the quest guild."},
    };
    for (const Case& c : cases) {
        HomeFixture h;
        h.Data().FirstFormFlg = c.notice;
        h.Open();
        EXPECT_EQ(h.W("FacilityImage").sprite, c.picture) << c.notice;
        EXPECT_EQ(Shown(h), c.text) << c.notice;
    }
    HomeFixture ja("Japanese");
    ja.Data().FirstFormFlg = "B50Q14";
    ja.Open();
    EXPECT_EQ(Shown(ja), "クエストギルドに\nボーナスクエストが出ました。");
    ja.Home().BtnMaidClose();
    EXPECT_EQ(Shown(ja),
              "ボス討伐報酬をもらいました。\nショップに新しいお店が追加されました。\n交換屋に新しい商品が追加されました。");
    EXPECT_EQ(ja.W("QuestPanel/GetText").text, "を手に入れました。");
}

TEST(GuildHomeMaid, UnreadableNoticesAreDroppedWithoutAPanel) {
    HomeFixture h;
    // S09 has a readable number but no panel, and Sxx has no number. Both are passed over within
    // the one Open, so S01 is on the screen without any close.
    h.Data().FirstFormFlg = "S09SxxS01";
    h.Open();
    EXPECT_EQ(Shown(h), "A forest of grace\nhas been added to the guild home.");
    EXPECT_EQ(h.Data().FirstFormFlg, "");
}

}  // namespace
