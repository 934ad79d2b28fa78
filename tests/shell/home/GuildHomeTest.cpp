// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "shell/home/HomeTexts.h"
#include "state/MemberData.h"
#include "tests/shell/home/HomeFixture.h"
#include "tests/support/ScreenGeometry.h"

namespace {

// One member on quest 4 (20 food a day).
void AssignQuest(DataStorage& d) {
    // The two lists run side by side: an entry of Guild_Member_State belongs to the member at the
    // same place in Guild_Member_ID, so keep them equally long.
    d.Guild_Member_ID = {0};
    d.Guild_Member_State = {4};
}

TEST(GuildHomeDayEnd, ConfirmationsOffAndEnoughFoodGoStraightOn) {
    HomeFixture h;
    AssignQuest(h.Data());
    h.Data().DayEndDialog = 0;
    h.Data().food = 100;
    h.Open();
    h.Home().BtnEndConf();
    EXPECT_EQ(h.Home().FoodCost(), 20);
    EXPECT_FALSE(h.W("EndConfPanel").shown);
    // The counter runs ahead of the data: it shows 100 - 20 = 80 while the stored food is still
    // 100. Taking the food here as well would charge the guild twice for one day.
    EXPECT_EQ(h.W("FoodText").text, "80");
    EXPECT_EQ(h.Data().food, 100);  // the day end charges it
    h.Frames(1);
    EXPECT_EQ(h.W("FoodPanel/AddText").text, "-20") << "the day's food sinks over the food counter";
    EXPECT_EQ(h.W("FoodPanel/AddText").color, colors::Red);
    h.Settle();
    EXPECT_EQ(h.Scene(), "DayEndForm");
}

TEST(GuildHomeDayEnd, ConfirmationAsksFirst) {
    HomeFixture h;
    AssignQuest(h.Data());
    h.Open();
    h.Home().BtnEndConf();
    Widget& panel = h.W("EndConfPanel");
    ASSERT_TRUE(panel.shown);
    EXPECT_EQ(h.W("EndConfPanel/Window/MsgText").text, "Do you want to finish the day?");
    EXPECT_EQ(h.W("EndConfPanel/Window/FoodText").text, "Required food : 20");
    EXPECT_EQ(h.W("EndConfPanel/Window/FoodText").color, colors::White);
    EXPECT_TRUE(h.W("EndConfPanel/Window/BtnYes").shown);
    EXPECT_EQ(h.W("EndConfPanel/Window/BtnNo/Text").text, "No");
    // No closes the panel and leaves the day as it was, so the same question can be asked again;
    // only the Yes that follows leads to DayEndForm.
    h.Home().BtnEndConfNo();
    EXPECT_FALSE(panel.shown);
    h.Settle();
    EXPECT_EQ(h.Scene(), "Guild_Home");
    h.Home().BtnEndConf();
    h.Home().BtnEndConfYes();
    h.Settle();
    EXPECT_EQ(h.Scene(), "DayEndForm");
}

TEST(GuildHomeDayEnd, ConfirmationSaysWhenNobodyIsOnAQuest) {
    struct Case {
        const char* language;
        const char* message;
    } cases[] = {{"English", "Nobody is on a quest.\nDo you want to finish the day?"},
                 {"Japanese", "クエスト中のメンバーがいません。\n一日を終えますか？"}};
    for (const Case& c : cases) {
        HomeFixture h(c.language);
        h.Open();
        h.Home().BtnEndConf();
        ASSERT_TRUE(h.W("EndConfPanel").shown);
        EXPECT_EQ(h.W("EndConfPanel/Window/MsgText").text, c.message);
        EXPECT_TRUE(h.W("EndConfPanel/Window/BtnYes").shown) << "the day may still end";
    }
}

TEST(GuildHomeDayEnd, NotEnoughFoodIsRefusedEvenWithConfirmationsOff) {
    HomeFixture h("Japanese");
    AssignQuest(h.Data());
    h.Data().DayEndDialog = 0;
    h.Data().food = 19;
    h.Open();
    // The shortage opens the panel even though DayEndDialog is 0. It is the same panel as the
    // question, with the refusal as its message, Yes hidden and No relabelled as a close button.
    h.Home().BtnEndConf();
    ASSERT_TRUE(h.W("EndConfPanel").shown);
    EXPECT_FALSE(h.W("EndConfPanel/Window/BtnYes").shown);
    EXPECT_EQ(h.W("EndConfPanel/Window/MsgText").text, "クエストに必要な\n食料が足りません。");
    EXPECT_EQ(h.W("EndConfPanel/Window/FoodText").text, "必要な食料：20");
    EXPECT_EQ(h.W("EndConfPanel/Window/FoodText").color, colors::Red);
    EXPECT_EQ(h.W("EndConfPanel/Window/BtnNo/Text").text, "とじる");
    // Called directly although the button is hidden: the handler has to refuse by itself, and
    // neither the scene nor the 19 on the counter may change.
    h.Home().BtnEndConfYes();
    h.Settle();
    EXPECT_EQ(h.Scene(), "Guild_Home");
    EXPECT_EQ(h.W("FoodText").text, "19");
}

// Food exactly equal to the day's cost is enough: the guild eats its last meal.
TEST(GuildHomeDayEnd, FoodEqualToTheCostIsEnough) {
    struct Case {
        int dialog, food;
        bool asks, yes;
        const char* foodLeft;  // shown as the day ends; empty when it does not
    } cases[] = {
        {1, 21, true, true, "1"},   {1, 20, true, true, "0"}, {1, 19, true, false, ""},
        {0, 20, false, false, "0"}, {0, 19, true, false, ""},
    };
    for (const Case& c : cases) {
        HomeFixture h;
        AssignQuest(h.Data());
        h.Data().DayEndDialog = c.dialog;
        h.Data().food = c.food;
        h.Open();
        h.Home().BtnEndConf();
        const std::string what = "dialog " + std::to_string(c.dialog) + ", food " + std::to_string(c.food);
        EXPECT_EQ(h.W("EndConfPanel").shown, c.asks) << what;
        if (c.asks) {
            EXPECT_EQ(h.W("EndConfPanel/Window/BtnYes").shown, c.yes) << what;
            EXPECT_EQ(h.W("EndConfPanel/Window/MsgText").text,
                      c.yes ? "Do you want to finish the day?" : "There is not enough\nfood required for the quest.")
                << what;
            EXPECT_EQ(h.W("EndConfPanel/Window/FoodText").color, c.yes ? colors::White : colors::Red) << what;
            h.Home().BtnEndConfYes();  // refused without food, whatever is shown
        }
        const bool ends = c.foodLeft[0] != '\0';
        if (ends) {
            EXPECT_EQ(h.W("FoodText").text, c.foodLeft) << what;
        }
        h.Settle();
        EXPECT_EQ(h.Scene(), ends ? "DayEndForm" : "Guild_Home") << what;
    }
}

TEST(GuildHomeDayEnd, QuestBonusOfferedOnceItsCounterRunsOut) {
    struct Case {
        bool accept;
        int drawn, flag;
        const char* language;
        const char* title;
        const char* sub;
        const char* decline;
    } cases[] = {
        {true, 12, 1, "English", "- Quest bonus -", "General quest reward ×3.\nGeneral quest EXP ×3\nQuest progress rate ×3",
         "Quit"},
        {false, 33, 0, "English", "- Quest bonus -", "General quest reward ×3.\nGeneral quest EXP ×3\nQuest progress rate ×3",
         "Quit"},
        {true, 20, 1, "Japanese", "- クエストボーナス -",
         "一般クエストの入手報酬額３倍\n一般クエストの入手経験値３倍\nクエスト成功時の進捗率３倍", "しない"},
    };
    for (const Case& c : cases) {
        HomeFixture h(c.language);
        AssignQuest(h.Data());
        h.Data().DayEndDialog = 0;
        h.Data().AdsBonusCnt = 0;
        h.Open();
        h.Home().BtnEndConf();
        ASSERT_TRUE(h.W("AdsBonusPanel").shown);
        EXPECT_EQ(h.W("AdsBonusPanel/Window/TitleText").text, c.title);
        EXPECT_EQ(h.W("AdsBonusPanel/Window/SubPanel/SubText").text, c.sub);
        EXPECT_EQ(h.W("AdsBonusPanel/Window/BtnNo/Text").text, c.decline);
        h.Settle();
        EXPECT_EQ(h.Scene(), "Guild_Home");  // the day waits for the answer
        h.Random().Ints({c.drawn});
        if (c.accept) h.Home().BtnQuestBonusYes();
        else h.Home().BtnQuestBonusNo();
        EXPECT_TRUE(h.Random().Empty());
        EXPECT_EQ(h.Save().GetInt("AdsBonusCnt", -1), c.drawn);
        EXPECT_EQ(h.Save().GetInt("AdsBonusFlg", -1), c.accept ? 1 : -1);
        EXPECT_EQ(h.Data().AdsBonusFlg, c.flag);
        h.Settle();
        EXPECT_EQ(h.Scene(), "DayEndForm");
    }
}

TEST(GuildHomeItemStore, CategoriesListHeldItemsOnly) {
    HomeFixture h;
    DataStorage& d = h.Data();
    d.ItemList[1] = 3;
    d.ItemList[5] = 1;
    d.ItemList[30] = 2;
    d.ItemList[115] = 7;
    d.ItemList[12] = 1;
    h.Open();
    h.Home().BtnItemList();
    EXPECT_TRUE(h.W("ItemList").shown);
    EXPECT_EQ(h.W("ItemList/TitlePanel/TitleText").text, "Item list");
    Widget& sort = h.W("DbSort");
    ASSERT_EQ(sort.options.size(), 5u);
    EXPECT_EQ(sort.options[3], "Collect items");
    // Reads the names afresh at each call, since a change of category fills the list anew.
    auto rows = [&h] {
        std::vector<std::string> names;
        for (auto& c : h.W("ItemScroll").Content()->children) names.push_back(c->name);
        return names;
    };
    // The store opens on category 0, which takes items 1 and 5 but not 12, 30 or 115.
    EXPECT_EQ(rows(), (std::vector<std::string>{"ItemNode001", "ItemNode005"}));
    EXPECT_EQ(h.W("ItemNode001/ItemImage/CntText").text, "3");
    EXPECT_EQ(h.W("ItemNode001/ItemImage").sprite, "Item/001");
    EXPECT_EQ(h.W("ItemNode001/NameText").text, "Healing herb");
    EXPECT_EQ(h.W("ItemNode001/PriceText").text, "");
    EXPECT_EQ(h.W("ItemNode001/PriceIcon").sprite, "Others/NoneImage");
    h.Home().DdChange(3);
    EXPECT_EQ(rows(), (std::vector<std::string>{"ItemNode030", "ItemNode115"}));
    h.Home().DdChange(1);
    EXPECT_TRUE(rows().empty());
    h.Home().DdChange(4);
    EXPECT_EQ(rows(), (std::vector<std::string>{"ItemNode012"}));
    h.Home().BtnItemListClose();
    EXPECT_FALSE(h.W("ItemList").shown);
    // Closing also empties the list, so no rows stay behind in the hidden panel.
    EXPECT_TRUE(rows().empty());
}

TEST(GuildHomeItemStore, EachCategoryCoversItsItemNumbersExactly) {
    // First row, last row and count together pin down each range: 30 to 115 makes 115 - 30 + 1 =
    // 86 rows. Items 6 to 9 and 29 are held too but belong to no category, so a boundary moved by
    // one would show up here.
    struct Case {
        const char* ja;
        const char* first;
        const char* last;
        std::size_t rows;
    } cases[] = {
        {"回復アイテム", "ItemNode001", "ItemNode005", 5}, {"鉱石", "ItemNode016", "ItemNode021", 6},
        {"種", "ItemNode022", "ItemNode028", 7},           {"収集品", "ItemNode030", "ItemNode115", 86},
        {"その他", "ItemNode010", "ItemNode015", 6},
    };
    HomeFixture h("Japanese");
    for (std::size_t i = 1; i < h.Data().ItemList.size(); ++i) h.Data().ItemList[i] = 1;  // one of everything
    h.Open();
    h.Home().BtnItemList();
    EXPECT_EQ(h.W("ItemList/TitlePanel/TitleText").text, "所持アイテム一覧");
    Widget& sort = h.W("DbSort");
    ASSERT_EQ(sort.options.size(), 5u);
    EXPECT_EQ(sort.selected, 0);
    for (int c = 0; c < 5; ++c) {
        h.Home().DdChange(c);
        const auto& rows = h.W("ItemScroll").Content()->children;
        EXPECT_EQ(sort.options[c], cases[c].ja);
        ASSERT_EQ(rows.size(), cases[c].rows) << c;
        EXPECT_EQ(rows.front()->name, cases[c].first) << c;
        EXPECT_EQ(rows.back()->name, cases[c].last) << c;
    }
}

TEST(GuildHomeItemStore, InformationShowsPriceFromCollectiblesOn) {
    HomeFixture h;
    DataStorage& d = h.Data();
    d.ItemList[30] = 2;
    d.ItemList[12] = 4;
    h.Open();
    h.Home().BtnItemList();
    h.Home().DdChange(3);
    h.W("ItemNode030").onClick();
    Widget& win = h.W("ItemInfoPanel/Window");
    EXPECT_TRUE(h.W("ItemInfoPanel").shown);
    EXPECT_EQ(win.Child("NameText").text, "Apple");
    EXPECT_EQ(win.Child("InfoText").text, "You can sell in a pawn shop.");
    EXPECT_EQ(win.Child("CntText").text, "2");
    EXPECT_EQ(win.Child("PriceText").text, "2");
    EXPECT_EQ(win.Child("PriceIcon").sprite, "Icon/money");
    // The window is still open and is filled again for the new item. Item 12 lies below the
    // collectibles, which start at 30, so the price and the money icon of the item before must be
    // cleared and not just left alone.
    h.Home().BtnItemInfo(12);
    EXPECT_EQ(win.Child("PriceText").text, "");
    EXPECT_EQ(win.Child("PriceIcon").sprite, "Others/NoneImage");
    h.Home().BtnItemInfoClose();
    EXPECT_FALSE(h.W("ItemInfoPanel").shown);
}

TEST(GuildHomeItemStore, InformationOfEachKindOfItem) {
    struct Case {
        int item;
        const char* language;
        const char* name;
        const char* info;
        const char* price;
        const char* icon;
    } cases[] = {
        {12, "English", "Rank up potion", "It is an item to use in training room.\nRaise the rank with low probability.", "",
         "Others/NoneImage"},
        {31, "English", "Green gummi", "You can sell in a pawn shop.\nIt is an item necessary for strengthening weapon.", "3",
         "Icon/money"},
        {33, "Japanese", "毛皮", "質屋で売却する事ができます。\n防具の強化に必要なアイテムです。", "8", "Icon/money"},
        {103, "English", "Treasure key", "You can sell in a pawn shop.", "2,888", "Icon/money"},
        {115, "Japanese", "神のパンツ", "質屋で売却する事ができます。", "9,999", "Icon/money"},
    };
    for (const Case& c : cases) {
        HomeFixture h(c.language);
        h.Data().ItemList[c.item] = 1234;
        h.Open();
        h.Home().BtnItemInfo(c.item);
        Widget& win = h.W("ItemInfoPanel/Window");
        char picture[16];
        std::snprintf(picture, sizeof picture, "Item/%03d", c.item);
        EXPECT_EQ(win.Child("ItemImage").sprite, picture) << c.item;
        EXPECT_EQ(win.Child("CntText").text, "1234") << c.item;
        EXPECT_EQ(win.Child("NameText").text, c.name) << c.item;
        EXPECT_EQ(win.Child("InfoText").text, c.info) << c.item;
        EXPECT_EQ(win.Child("PriceText").text, c.price) << c.item;
        EXPECT_EQ(win.Child("PriceIcon").sprite, c.icon) << c.item;
    }
}

// Member 7 is listed without a record and adds nothing to the level, yet still counts in the guild
// number of 3. Each tensei is worth 99 levels, so member 3 brings 5 + 198 = 203.
TEST(GuildHomeInfo, LevelCountsStoredMembersAndRebirthsInBothLanguages) {
    struct Case {
        const char* language;
        const char* title;
        const char* rank;
        const char* level;
        const char* number;
        const char* days;
        const char* monsters;
        const char* reward;
        const char* place;
        const char* endOfDay;
    } cases[] = {
        {"English", "- Guild info -", "Guild rank : ", "Guild level : 215", "Guild number : 3", "Elapsed days : 42",
         "Total defeated monsters : 1,234,567", "Total quest reward : 9,876G", "Guild home", "End of\nthe day"},
        {"Japanese", "- ギルド情報 -", "ギルドランク：", "ギルドレベル：215", "ギルド人数：3人", "経過日数：42日",
         "総モンスター討伐数：1,234,567", "総クエスト報酬額：9,876G", "ギルドホーム", "一日の\n終わり"},
    };
    for (const Case& c : cases) {
        HomeFixture h(c.language);
        DataStorage& d = h.Data();
        d.Guild_Member_ID = {0, 3, 7};  // 7 has no record
        d.Guild_Member_State = {0, 0, 0};
        MemberData a;
        a.level = 12;
        SaveMember(h.Save(), 0, a);
        MemberData b;
        b.level = 5;
        b.tensei = 2;
        SaveMember(h.Save(), 3, b);  // 5 + 2 x 99, with the master's 12: 215
        d.QuestBossMax = 13;
        d.Total_Day = 42;
        d.Total_Monster = 1234567;
        d.Total_Reward = 9876;
        h.Open({50, 50, 50, 50});  // a draw more: the miner may come once the mine is open
        EXPECT_EQ(h.W("PlaceTitle/Text").text, c.place);
        EXPECT_EQ(h.W("BtnEndConf/Text").text, c.endOfDay);
        h.Home().BtnGuildInfo();
        Widget& win = h.W("GuildInfoPanel/Window");
        EXPECT_EQ(win.Child("TitleText").text, c.title);
        EXPECT_EQ(win.Child("RankImage").sprite, "Icon/rank3");
        EXPECT_EQ(win.Child("RankText").text, c.rank);
        EXPECT_EQ(win.Child("LevelText").text, c.level);
        EXPECT_EQ(win.Child("NumberText").text, c.number);
        EXPECT_EQ(win.Child("DaysText").text, c.days);
        EXPECT_EQ(win.Child("MonsterText").text, c.monsters);
        EXPECT_EQ(win.Child("RewardText").text, c.reward);
    }
    // Rank 1 reaches up to 7 bosses and rank 2 runs from 8 to 12. The 13 bosses of the panel above
    // already give rank 3, so the borders to keep are 8 and 13.
    struct Rank {
        int bosses;
        const char* picture;
    } ranks[] = {{0, "Icon/rank1"}, {7, "Icon/rank1"}, {8, "Icon/rank2"}, {12, "Icon/rank2"}, {18, "Icon/rank4"}};
    for (const Rank& r : ranks) EXPECT_EQ(GuildRankPicture(r.bosses), r.picture);
}

// Every button of a grown guild's home, in both languages: on the screen,
// big enough for its label, clear of the others.
TEST(GuildHomeHall, ButtonsFitTheirLabelsAndKeepApart) {
    for (const char* language : {"English", "Japanese"}) {
        HomeFixture h(language);
        h.Data().Total_Day = 2;
        h.Data().QuestBossMax = 3;
        h.Data().TrainingRoom = 1;
        h.Data().LuckyStatue = 1;
        h.Data().GuildShopLevel = 2;
        h.Open({50, 50, 50, 50, 50});
        const ScreenGeometry g(h.game.Scenes().Current()->Root());
        std::vector<Widget*> buttons;
        for (const char* b : {"BtnMember", "BtnItemList", "BtnGuildInfo", "BtnHelpOpen", "BtnEndConf", "BtnForest", "BtnMine",
                              "BtnTraining", "BtnLuckyStatue", "BtnGuildShop"})
            buttons.push_back(&h.W(b));
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            Widget& label = buttons[i]->Child("Text");
            EXPECT_TRUE(g.OnScreen(*buttons[i])) << language;
            EXPECT_TRUE(g.TextOnScreen(label)) << language;
            EXPECT_TRUE(g.FitsItsText(label)) << language;
            for (std::size_t k = i + 1; k < buttons.size(); ++k) EXPECT_TRUE(g.Apart(*buttons[i], *buttons[k])) << language;
        }
    }
}

TEST(GuildHomeHall, FiguresFollowTheirDraws) {
    // The first draw picks one of figures 0 to 4 and the second one of 5 to 7: 0 and 0 give
    // Chara01 and Chara06, 3 gives Chara04, and 4 or 50 falls back to Chara00, just as 2 or 50
    // does to Chara05. The third draw brings Chara08 on a 1 but not on a 2. With 3 bosses and a
    // shop, two more draws decide on Chara09 and Chara10.
    struct Case {
        int day, bosses, shop;
        std::initializer_list<int> draws;
        std::vector<int> shown;
    } cases[] = {
        {1, 0, 0, {50, 50, 50}, {0, 5}},
        {1, 0, 0, {0, 0, 1}, {1, 6, 8}},
        {1, 0, 0, {3, 1, 2}, {4, 7}},
        {1, 0, 0, {4, 2, 99}, {0, 5}},
        {5, 3, 1, {50, 50, 1, 0, 1}, {0, 5, 8, 9, 10}},
        {5, 3, 1, {50, 50, 2, 2, 2}, {0, 5}},
    };
    for (const Case& c : cases) {
        HomeFixture h;
        h.Data().Total_Day = c.day;
        h.Data().QuestBossMax = c.bosses;
        h.Data().GuildShopLevel = c.shop;
        h.Open(c.draws);
        std::vector<int> shown;
        // Looks at all figures from 00 to 10, so that one shown by mistake fails the comparison as
        // well as one that is missing.
        for (int i = 0; i < 11; ++i) {
            char name[12];
            std::snprintf(name, sizeof name, "Chara%02d", i);
            if (h.W(name).shown) shown.push_back(i);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(GuildHomeHall, FacilitiesAppearAsTheGuildGrows) {
    HomeFixture h;
    h.Open();
    EXPECT_EQ(h.W("PlaceTitle/Text").text, "Guild home");
    EXPECT_EQ(h.W("BtnMember/Text").text, "Guild dormitory");
    for (const char* b : {"BtnBonus", "BtnForest", "BtnMine", "BtnTraining", "BtnLuckyStatue", "BtnGuildShop"})
        EXPECT_FALSE(h.W(b).shown) << b;

    HomeFixture grown;
    grown.Data().Total_Day = 2;
    grown.Data().QuestBossMax = 3;
    grown.Data().TrainingRoom = 1;
    grown.Data().LuckyStatue = 1;
    grown.Data().GuildShopLevel = 2;
    // Five numbers: three for the figures that even a new guild draws and two for those that come
    // as it grows.
    grown.Open({50, 50, 50, 50, 50});
    for (const char* b : {"BtnForest", "BtnMine", "BtnTraining", "BtnLuckyStatue", "BtnGuildShop"})
        EXPECT_TRUE(grown.W(b).shown) << b;
    EXPECT_EQ(grown.W("BtnLuckyStatue/Text").text, "Mysterious statue");
    grown.W("BtnForest").onClick();
    grown.Settle();
    EXPECT_EQ(grown.Scene(), "ForestForm");
}

TEST(GuildHomeHall, BackKeyAsksToQuit) {
    HomeFixture h;
    h.Open();
    EXPECT_EQ(h.Audio().CurrentMusic(), Guild_Home_Controller::kMusic);
    EXPECT_FALSE(h.W("Button1").interactable);
    // The home screen answers the back key with a question rather than leaving at once.
    h.game.Scenes().Back();
    EXPECT_TRUE(h.W("EscapePanel").shown);
    EXPECT_EQ(h.W("EscapePanel/Window/MsgText").text, "Quit the game?");
}

}  // namespace
