// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/CountEntry.h"
#include "kit/Dialogs.h"
#include "kit/ItemRow.h"
#include "kit/MemberCard.h"
#include "kit/ProgressBar.h"
#include "kit/RowList.h"
#include "platform/MemoryStores.h"
#include "state/DataStorage.h"
#include "tests/support/ScreenGeometry.h"

namespace {

// The store is declared first because both storages are constructed with it and are destroyed
// before it. They differ in language only, so one test can compare both sets of labels. A new
// fixture is made for each test, so no widget carries over.
struct Builders : ::testing::Test {
    MemorySaveStore store;
    DataStorage en{store}, ja{store};
    Widget root{"Canvas", WidgetKind::Panel};
    void SetUp() override { ja.language = "Japanese"; }
};

TEST_F(Builders, ConfirmDialogRunsYesAndHidesOnNo) {
    int yes = 0;
    Widget& shade = kit::AddConfirmDialog(root, "SellPanel", {"- Sale -", "Sell 3 items?", "Sell", "Quit", [&] { ++yes; }, {}});
    EXPECT_FALSE(shade.shown);
    EXPECT_EQ(shade.Child("Window/TitleText").text, "- Sale -");
    EXPECT_EQ(shade.Child("Window/MsgText").text, "Sell 3 items?");
    EXPECT_EQ(shade.Child("BtnYes/Text").text, "Sell");
    EXPECT_EQ(shade.Child("BtnNo/Text").text, "Quit");
    shade.shown = true;
    shade.Child("BtnYes").onClick();
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(shade.shown);
    shade.Child("BtnNo").onClick();
    EXPECT_FALSE(shade.shown);

    Widget& plain = kit::AddConfirmDialog(root, "AskPanel", {"", "Go?", "Yes", "No", {}, [&] { yes = 10; }});
    EXPECT_EQ(plain.Find("TitleText"), nullptr);
    plain.Child("BtnNo").onClick();
    EXPECT_EQ(yes, 10);
}

TEST_F(Builders, CloseButtonLabelledByLanguage) {
    int closed = 0;
    Widget& b = kit::AddCloseButton(root, en, [&] { ++closed; });
    EXPECT_EQ(b.name, "BtnClose");
    EXPECT_EQ(b.Child("Text").text, "Close");
    b.onClick();
    EXPECT_EQ(closed, 1);
    Widget& bare = root.AddButton("BtnBack");
    // This variant gives the label and handler to a button that exists already and keeps its own
    // name, where AddCloseButton makes the button too.
    kit::WireCloseButton(bare, ja, [&] { closed = 5; });
    EXPECT_EQ(bare.Child("Text").text, "とじる");
    bare.onClick();
    EXPECT_EQ(closed, 5);
}

TEST_F(Builders, RowsFromATemplateScrollToTopAndSayWhenEmpty) {
    Widget& list = root.AddScroll("ItemScroll");
    // Starts away from 0 so that the reset to the top can be seen.
    list.scroll = 340;
    std::vector<int> tapped;
    RowTemplate row;
    row.height = 90;
    // All three functions get the row's key, not its position: keys 7, 3, 12 make the second row
    // "Node3".
    row.name = [](int key) { return "Node" + std::to_string(key); };
    row.fill = [](Widget& r, int key) { r.AddText("Text", "item " + std::to_string(key)); };
    row.onTap = [&](int key) { tapped.push_back(key); };
    Widget& content = kit::FillRows(list, {7, 3, 12}, row, "No items");
    ASSERT_EQ(content.children.size(), 3u);
    EXPECT_EQ(content.children[1]->name, "Node3");
    EXPECT_EQ(content.children[1]->Child("Text").text, "item 3");
    EXPECT_EQ(content.children[2]->preferredSize, 90);
    EXPECT_EQ(list.scroll, 0);
    // Tapping the third and then the first row must give 12 and 7; positions would have given 2
    // and 0.
    content.children[2]->onClick();
    content.children[0]->onClick();
    EXPECT_EQ(tapped, (std::vector<int>{12, 7}));

    EXPECT_FALSE(list.Child("EmptyText").shown);
    list.scroll = 120;
    // Filling again replaces the rows inside the same content widget, so the content reference
    // from the first call is still good for the checks below.
    kit::FillRows(list, {}, row, "No items");
    EXPECT_TRUE(content.children.empty());
    EXPECT_TRUE(list.Child("EmptyText").shown);
    EXPECT_EQ(list.Child("EmptyText").text, "No items");
    EXPECT_EQ(list.scroll, 0);
    kit::FillRows(list, {5}, row, "No items");  // rows again: the line goes
    EXPECT_EQ(content.children.size(), 1u);
    EXPECT_FALSE(list.Child("EmptyText").shown);
}

TEST_F(Builders, MemberCardShowsBoostsRankJobAndRebirth) {
    MemberData m;
    m.charaNo = 5;
    m.name = "Bruno";
    m.level = 13;
    m.rank = 2;
    m.job = 2;  // warrior
    m.weapon = 4;
    m.armor = 3;
    m.hp = 120;
    m.atk = 31;
    m.def = 20;
    m.spd = 9;
    m.skill1 = 2;  // ATK + 50 %: 31 + 15 = 46
    m.sLv1 = 50;
    m.tensei = 2;
    Widget& win = root.AddPanel("Window");
    const kit::MemberCard card = kit::BuildMemberCard(win);
    card.Fill(m, en);
    EXPECT_EQ(win.Child("Image").sprite, "Member/chara05");
    EXPECT_EQ(win.Child("Rank").sprite, "Icon/rank2");
    EXPECT_EQ(win.Child("Weapon").sprite, "Icon/weapon2");
    EXPECT_EQ(win.Child("Weapon/Text").text, "Lv4");
    EXPECT_EQ(win.Child("Armor/Text").text, "Lv3");
    EXPECT_EQ(win.Child("Level").text, "Lv:13");
    EXPECT_EQ(win.Child("Tensei").text, "+2");
    EXPECT_EQ(win.Child("Name").text, "Name : Bruno");
    EXPECT_EQ(win.Child("Job").text, "Job : Warrior");
    EXPECT_EQ(win.Child("ATK").text, "ATK : 46");
    EXPECT_EQ(win.Child("ATK").color, colors::Cyan);
    EXPECT_EQ(win.Child("DEF").text, "DEF : 20");
    EXPECT_EQ(win.Child("DEF").color, colors::White);
    EXPECT_EQ(win.Child("Skill1").text, "Skill[1] : ATK +50%");
    EXPECT_EQ(win.Child("Skill2").text, "Skill[2] : None");

    card.Fill(m, ja);
    EXPECT_EQ(win.Child("Level").text, "Lv：13");
    EXPECT_EQ(win.Child("ATK").text, "攻撃力：46");
    EXPECT_EQ(win.Child("Skill1").text, "スキル１：攻撃力 +50%");

    Widget& tile = root.AddButton("Panel1");
    const kit::MemberTile parts = kit::BuildMemberTile(tile);
    m.tensei = 0;
    m.rank = 0;
    parts.Fill(m, ja);
    EXPECT_EQ(tile.Child("Level").text, "Lv13");
    EXPECT_EQ(tile.Child("Tensei").text, "");
    EXPECT_EQ(tile.Child("Rank").sprite, "Others/NoneImage");
}

TEST_F(Builders, AFiveDigitCountFitsItsBadgeInsideThePicturesRing) {
    Widget& row = root.AddButton("ItemNode031");
    row.Anchors(0, 1, 1, 1).Offsets(0, -120, 0, 0);
    kit::FillItemRow(row, {"Item/031", 99999, "Slime jelly", 1500});
    const ScreenGeometry at(root);
    const Widget& count = row.Child("ItemImage/CntText");
    EXPECT_TRUE(at.FitsItsText(count));
    Rect ring = at.Of(row.Child("ItemImage"));
    const float kRing = 6;  // the picture's frame
    ring = {ring.x + kRing, ring.y + kRing, ring.w - 2 * kRing, ring.h - 2 * kRing};
    EXPECT_TRUE(ScreenGeometry::Inside(at.Of(count), ring));
}

TEST_F(Builders, ItemRowShowsCountNameAndGroupedPrice) {
    Widget& row = root.AddButton("ItemNode031");
    kit::FillItemRow(row, {"Item/031", 12, "Slime jelly", 1500});
    EXPECT_EQ(row.Child("ItemImage").sprite, "Item/031");
    EXPECT_EQ(row.Child("ItemImage/CntText").text, "12");
    EXPECT_EQ(row.Child("NameText").text, "Slime jelly");
    EXPECT_EQ(row.Child("PriceIcon").sprite, "Icon/money");
    EXPECT_EQ(row.Child("PriceText").text, "1,500");

    Widget& unpriced = root.AddButton("ItemNode001");
    // Price 0 means the row has no price: the icon goes blank and the text is empty, not "0".
    kit::FillItemRow(unpriced, {"Item/001", 3, "Potion", 0});
    EXPECT_EQ(unpriced.Child("PriceIcon").sprite, "Others/NoneImage");
    EXPECT_EQ(unpriced.Child("PriceText").text, "");
}

TEST_F(Builders, ProgressBarFillStaysWithinTheTrack) {
    const kit::ProgressBar parts = kit::BuildProgressBar(root);
    Widget& bar = parts.track;
    parts.Set(1.4f, "Progress : 100%");
    EXPECT_EQ(bar.Child("Fill").fill, 1.f);
    EXPECT_EQ(bar.Child("Text").text, "Progress : 100%");
    parts.Set(-0.2f, "");
    EXPECT_EQ(bar.Child("Fill").fill, 0.f);
}

TEST(CountEntry, TextToCountKeepsDigitsAndRefusesTheRest) {
    struct Case {
        const char* typed;
        bool number;
        std::int32_t value;
    } cases[] = {
        {"7", true, 7},           {"0042", true, 42},        {"-3", true, 3},
        {"1.5", true, 15},        {"1a2", true, 12},         {"2147483647", true, 2147483647},
        {"2147483648", false, 0}, {"99999999999", false, 0}, {"", false, 0},
        {"abc", false, 0},        {"１２", false, 0},  // full-width digits are not digits
    };
    for (const Case& c : cases) {
        const auto n = kit::ParseCount(kit::DigitsOnly(c.typed));
        EXPECT_EQ(n.has_value(), c.number) << c.typed;
        if (n && c.number) {
            EXPECT_EQ(*n, c.value) << c.typed;
        }
    }
}

TEST(CountEntry, ButtonsAndFieldFollowTheLimitRule) {
    MemorySaveStore store;
    DataStorage d(store);
    std::int32_t limit = 20;  // e.g. 20 affordable
    std::vector<std::int32_t> presses;
    // The limit is asked for through a function, so changing the variable later takes effect
    // without a new entry. The second function receives the count after each accepted press or
    // edit.
    kit::CountEntry entry([&] { return limit; }, [&](std::int32_t c) { presses.push_back(c); });
    Widget root("Canvas", WidgetKind::Panel);
    Widget& panel = entry.Build(root, d);
    Widget& field = panel.Child("CountField");
    EXPECT_EQ(field.text, "1");
    panel.Child("BtnMinus").onClick();  // stays at 1, still a press
    panel.Child("BtnPlus").onClick();
    EXPECT_EQ(entry.Count(), 2);
    panel.Child("BtnMax").onClick();
    EXPECT_EQ(field.text, "20");
    panel.Child("BtnPlus").onClick();  // at the limit
    EXPECT_EQ(entry.Count(), 20);
    // A press is reported even when the count does not move: minus at 1 and plus at 20 both appear
    // here.
    EXPECT_EQ(presses, (std::vector<std::int32_t>{1, 2, 20, 20}));

    field.onEndEdit("1a2");  // as a driver `type` would send it
    EXPECT_EQ(entry.Count(), 12);
    field.onEndEdit("500");
    EXPECT_EQ(entry.Count(), 20);
    field.onEndEdit("0");
    EXPECT_EQ(entry.Count(), 1);
    // Puts the refused text into the field as typing would, so the check below shows that the
    // entry writes the last good count back.
    field.text = "abc";
    EXPECT_FALSE(entry.Typed("abc"));
    EXPECT_FALSE(entry.Typed("4294967296"));
    EXPECT_EQ(entry.Count(), 1);
    EXPECT_EQ(field.text, "1");
    // Four button presses and three accepted edits (12, 500 cut to 20, 0 raised to 1) make seven.
    EXPECT_EQ(presses.size(), 7u);  // refused text is no press

    limit = 0;  // not even one affordable
    // With a limit of 0 the limit wins over the usual minimum of 1: Max goes down to 0 and Plus
    // cannot leave it.
    panel.Child("BtnMax").onClick();
    EXPECT_EQ(entry.Count(), 0);
    panel.Child("BtnPlus").onClick();
    EXPECT_EQ(entry.Count(), 0);
    EXPECT_EQ(panel.Child("BtnMax/Text").text, "MAX");
}

}  // namespace

#include "kit/ScrollBar.h"

namespace {

TEST(ScrollBar, ThumbShowsTheVisibleShareAndHidesWhenAllFits) {
    Widget root("Canvas", WidgetKind::Panel);
    Widget& view = root.AddScroll("Log").Anchors(0, 0, 0, 0).Offsets(0, 0, 100, 400);
    kit::AddScrollBar(view);
    for (int i = 0; i < 3; ++i) view.Content()->AddText("Line" + std::to_string(i)).Size(100);
    kit::UpdateScrollBar(root, view);
    EXPECT_FALSE(view.Child("ScrollBar").shown) << "300 of content fits in 400";

    for (int i = 3; i < 10; ++i) view.Content()->AddText("Line" + std::to_string(i)).Size(100);
    struct Case {
        // Ten lines of 100 make 1,000 of content in a view of 400, so the thumb covers 0.4 of the
        // track. Its top is 1 - scroll / 1,000: scroll 300 gives 0.7, and the bottom is 0.3.
        // Scroll 900 is past the end at 600 and shows the same thumb as 600.
        float scroll, bottom, top;  // the thumb's anchors, 1 = the view's top
    } cases[] = {{0, 0.6f, 1}, {300, 0.3f, 0.7f}, {600, 0, 0.4f}, {900, 0, 0.4f}};
    for (const Case& c : cases) {
        view.scroll = c.scroll;
        // The thumb follows only when this is called, so it has to come after each change of
        // scroll or content.
        kit::UpdateScrollBar(root, view);
        Widget& thumb = view.Child("ScrollBar/Thumb");
        EXPECT_TRUE(view.Child("ScrollBar").shown);
        EXPECT_NEAR(thumb.anchorMin.y, c.bottom, 1e-5) << c.scroll;
        EXPECT_NEAR(thumb.anchorMax.y, c.top, 1e-5) << c.scroll;
    }
}

}  // namespace

#include "kit/TouchJudge.h"

namespace {

TEST(TouchJudge, AWanderBeyondTheSlopIsAScrollNotATap) {
    using Event = kit::TouchJudge::Event;
    // Each axis is held against the slop of 3 by itself, and exactly 3 still counts as still: (3,
    // -3) is a tap although its straight distance is about 4.2.
    struct Case {
        float moveX, moveY;
        bool tap;
    } cases[] = {{0, 0, true}, {3, -3, true}, {3.5f, 0, false}, {0, -10, false}};
    for (const Case& c : cases) {
        kit::TouchJudge judge(3);
        EXPECT_EQ(judge.Read({TouchPhase::Began, 100, 200}), Event::Began);
        EXPECT_TRUE(judge.Still());
        // Wandered is reported once, at the move that crosses the slop; the judge remembers it
        // until the release.
        const Event moved = judge.Read({TouchPhase::Moved, 100 + c.moveX, 200 + c.moveY});
        EXPECT_EQ(moved, c.tap ? Event::None : Event::Wandered) << c.moveX << "," << c.moveY;
        // Coming back within the slop does not make it a tap again.
        EXPECT_EQ(judge.Read({TouchPhase::Moved, 100, 200}), Event::None);
        EXPECT_EQ(judge.Still(), c.tap);
        EXPECT_EQ(judge.Read({TouchPhase::Ended, 100, 200}), Event::Released);
        // Tap is asked after the release, Still while the finger is down: once released, Still is
        // false even for a tap.
        EXPECT_EQ(judge.Tap(), c.tap);
        EXPECT_FALSE(judge.Still());
    }
}

}  // namespace
