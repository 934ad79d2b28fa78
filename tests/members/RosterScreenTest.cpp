// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "members/roster/MemberController.h"
#include "tests/members/MembersFixture.h"

namespace {

using IntList = std::vector<std::int32_t>;

MemberData Member(const std::string& name, int charaNo, int level = 5) {
    MemberData m;
    m.name = name;
    m.charaNo = charaNo;
    m.level = level;
    m.job = 1;
    m.hp = 60;
    m.atk = 30;
    m.def = 20;
    m.spd = 15;
    return m;
}

struct RosterScreenTest : ::testing::Test {
    MembersFixture f;
    void SetUp() override {
        DataStorage& d = f.Data();
        // Loading may already have put members in the lists; clearing them makes list positions
        // match the AddMember calls below.
        d.Guild_Member_ID.clear();
        d.Guild_Member_State.clear();
        d.Max_Member = 6;
        f.AddMember(0, Member("Master", 0, 12));
        // Numbers differ from positions on purpose: Aria is member 4 at position 1, so mixing up
        // the two would open or change the wrong record.
        f.AddMember(4, Member("Aria", 10), 3);
        f.AddMember(7, Member("Bruno", 11), 0);
        f.AddMember(9, Member("Cleo", 12), 100);
        f.AddMember(2, Member("Dan", 13), 0);
    }
    void OpenRoster() { f.Open("MemberForm"); }
    // Screen casts by reference, so this throws if another scene is current.
    MemberController& Roster() { return f.Screen<MemberController>(); }
};

TEST_F(RosterScreenTest, ListsEveryMemberWithARecordAndTheRoomLine) {
    f.Data().Guild_Member_ID.push_back(5);  // no record: no node
    f.Data().Guild_Member_State.push_back(0);
    OpenRoster();
    // The room line counts list entries, so the member without a record is included: 6 of 6,
    // though only five rows are built.
    EXPECT_EQ(f.W("RoomText").text, "Dormitory Lv1\nRoom status(6/6)");
    EXPECT_EQ(f.W("MemberList").Content()->children.size(), 5u);
    EXPECT_EQ(f.W("CharaNode03/Name").text, "Name : Cleo");
    EXPECT_EQ(f.W("CharaNode00/CharaMask/Level").text, "Lv12");
    EXPECT_FALSE(f.W("BtnSortUP").shown);
}

TEST_F(RosterScreenTest, AShortTapOpensTheDetailsTheGuildMasterHasNoDismissButton) {
    OpenRoster();
    f.Touch("CharaNode01");
    EXPECT_TRUE(f.W("ConfPanel").shown);
    Widget& win = f.W("ConfPanel/Window");
    EXPECT_EQ(win.Child("Name").text, "Name : Aria");
    EXPECT_EQ(win.Child("Level").text, "Lv:5");
    EXPECT_EQ(win.Child("Tensei").text, "");
    EXPECT_EQ(win.Child("Exp").text, "Next Lv : 8 Exp");
    EXPECT_TRUE(win.Child("BtnBreak").shown);
    f.Tap("ConfPanel/Window/BtnClose");
    f.Touch("CharaNode00");
    EXPECT_FALSE(f.W("ConfPanel/Window/BtnBreak").shown);
}

TEST_F(RosterScreenTest, ATapThatMovesFourUnitsOpensNothing) {
    OpenRoster();
    // Movement decides between tap and drag: a slide of 3 units still counts as a tap, 4 does not.
    f.Touch("CharaNode01", 0, 4);
    EXPECT_FALSE(f.W("ConfPanel").shown);
    EXPECT_EQ(Roster().SortMode(), 0);
    f.Touch("CharaNode01", 0, 3);
    EXPECT_TRUE(f.W("ConfPanel").shown);
}

TEST_F(RosterScreenTest, ALongPressSortsTheRosterAndMovesTheQuestAssignmentAlong) {
    OpenRoster();
    f.Touch("CharaNode02", 0.7f);  // not long enough: a tap
    EXPECT_EQ(Roster().SortMode(), 0);
    EXPECT_TRUE(f.W("ConfPanel").shown);
    f.Tap("ConfPanel/Window/BtnClose");
    f.Touch("CharaNode02", 0.85f);
    // Sort mode holds the number from the pressed row's name, and 0 means it is off. The release
    // after a long press must not open the details as well.
    EXPECT_EQ(Roster().SortMode(), 2);
    EXPECT_FALSE(f.W("ConfPanel").shown);
    EXPECT_EQ(f.W("CharaNode02").sprite, "Others/window11");
    EXPECT_EQ(f.W("CharaNode01").sprite, "Others/window8");
    EXPECT_TRUE(f.W("BtnSortUP").shown);
    EXPECT_TRUE(f.W("BtnSortDown").shown);

    f.Tap("BtnSortUP");
    EXPECT_EQ(f.Save().GetIntList("Guild_Member_ID", {}), (IntList{0, 7, 4, 9, 2}));
    // Bruno's state 0 moves ahead of Aria's 3 together with his number; otherwise the two would
    // trade assignments.
    EXPECT_EQ(f.Save().GetIntList("Guild_Member_State", {}), (IntList{0, 0, 3, 100, 0}));
    // Only the order of the children changes. The row keeps its name, so later lookups by
    // CharaNode02 still find Bruno.
    EXPECT_EQ(f.W("MemberList").Content()->children[1]->name, "CharaNode02");
    // Five members, moved to place 1: the list shows its top.
    EXPECT_FLOAT_EQ(f.W("MemberList").scroll, 0);
    f.Tap("BtnSortUP");
    EXPECT_FALSE(f.W("BtnSortUP").shown);  // first place
    EXPECT_EQ(f.Data().Guild_Member_ID, (IntList{7, 0, 4, 9, 2}));

    // Any press ends sort mode and opens nothing.
    f.Touch("CharaNode03");
    EXPECT_EQ(Roster().SortMode(), 0);
    EXPECT_FALSE(f.W("BtnSortDown").shown);
    EXPECT_FALSE(f.W("ConfPanel").shown);
    EXPECT_EQ(f.W("CharaNode02").sprite, "Others/window8");
}

TEST_F(RosterScreenTest, MovingDownToTheLastPlacesScrollsToTheBottom) {
    OpenRoster();
    f.Touch("CharaNode02", 0.9f);
    f.Tap("BtnSortDown");  // to place 3 of 5: members - 2, the bottom
    Widget& list = f.W("MemberList");
    // The widget's scroll grows downwards from 0 at the top, the reverse of the 1 to 0 scale that
    // ScrollAfterMove returns.
    EXPECT_GT(list.scroll, 0);
    const float bottom = list.scroll;
    f.Tap("BtnSortDown");
    EXPECT_FALSE(f.W("BtnSortDown").shown);
    // Places 3 and 4 of five both map to the bottom, so the second move leaves the scroll where it
    // was.
    EXPECT_FLOAT_EQ(list.scroll, bottom);
    EXPECT_EQ(f.Data().Guild_Member_ID, (IntList{0, 4, 9, 2, 7}));
}

// A row keeps its member when the roster is sorted: after Bruno moves up,
// renaming and dismissing him change his row, not the one now at his old place.
TEST_F(RosterScreenTest, AfterASortRenamingAndDismissingReachTheMovedMembersOwnRow) {
    OpenRoster();
    f.Touch("CharaNode02", 0.85f);  // Bruno, at roster position 2
    f.Tap("BtnSortUP");             // now at position 1, Aria at 2
    f.Touch("CharaNode03");         // ends sort mode
    ASSERT_EQ(Roster().SortMode(), 0);
    f.Touch("CharaNode02");
    EXPECT_EQ(f.W("ConfPanel/Window/Name").text, "Name : Bruno");
    f.Tap("ConfPanel/Window/BtnName");
    f.W("InputPanel/Window/NameInput").text = "Bruna";
    f.Tap("InputPanel/Window/BtnInputName");
    EXPECT_EQ(f.W("CharaNode02/Name").text, "Name : Bruna");
    EXPECT_EQ(f.W("CharaNode01/Name").text, "Name : Aria");

    f.Tap("ConfPanel/Window/BtnBreak");
    f.Random().Ints({3});
    f.Tap("BreakConfPanel/Window/BtnYes");
    EXPECT_EQ(f.Data().Guild_Member_ID, (IntList{0, 4, 9, 2}));
    Widget& rows = *f.W("MemberList").Content();
    EXPECT_EQ(rows.Find("CharaNode02"), nullptr);
    ASSERT_NE(rows.Find("CharaNode01"), nullptr);
    EXPECT_EQ(rows.children[1]->name, "CharaNode01");  // Aria stands right under the master
}

TEST_F(RosterScreenTest, RenamingAcceptsTwelveUnitsAndRefusesThirteenOrNothing) {
    OpenRoster();
    f.Touch("CharaNode01");
    f.Tap("ConfPanel/Window/BtnName");
    Widget& field = f.W("InputPanel/Window/NameInput");
    EXPECT_EQ(field.text, "Aria");
    field.text = "";
    f.Tap("InputPanel/Window/BtnInputName");
    EXPECT_EQ(f.W("InputPanel/Window/ErrorText").text, "A name has not been entered.");
    field.text = "Thirteen_abc";  // 12
    field.text += "d";
    f.Tap("InputPanel/Window/BtnInputName");
    EXPECT_EQ(f.W("InputPanel/Window/ErrorText").text, "The name is too long.");
    // A refused name leaves the stored record as it was.
    EXPECT_EQ(LoadMember(f.Save(), 4)->name, "Aria");
    field.text = "Thirteen_abc";
    f.Tap("InputPanel/Window/BtnInputName");
    EXPECT_FALSE(f.W("InputPanel").shown);
    // An accepted name has to reach three places: the saved record, the open details panel and the
    // row in the list.
    EXPECT_EQ(LoadMember(f.Save(), 4)->name, "Thirteen_abc");
    EXPECT_EQ(f.W("ConfPanel/Window/Name").text, "Name : Thirteen_abc");
    EXPECT_EQ(f.W("CharaNode01/Name").text, "Name : Thirteen_abc");
}

TEST_F(RosterScreenTest, EnterRenamesAndATooLongNameStaysRefusedWhileTyped) {
    OpenRoster();
    f.Touch("CharaNode01");
    f.Tap("ConfPanel/Window/BtnName");
    Widget& field = f.W("InputPanel/Window/NameInput");
    Widget& error = f.W("InputPanel/Window/ErrorText");
    auto type = [&field](const std::string& text) {
        field.text = text;
        field.onEdit(text);
    };
    type("Thirteen_abcd");
    field.onSubmit();  // Enter
    EXPECT_EQ(error.text, "The name is too long.");
    type("Thirteen_abcde");
    EXPECT_EQ(error.text, "The name is too long.") << "still too long";
    type("Bea");
    EXPECT_EQ(error.text, "");
    field.onSubmit();
    EXPECT_FALSE(f.W("InputPanel").shown);
    EXPECT_EQ(LoadMember(f.Save(), 4)->name, "Bea");
}

TEST_F(RosterScreenTest, JapaneseNamesCountInUtf16Units) {
    // The guild master has no record here: the only row is member 1's, and
    // it still renames member 1.
    MembersFixture ja("Japanese");
    ja.AddMember(1, Member("ルーク", 3));
    ja.Open("MemberForm");
    ja.Touch("CharaNode01");
    ja.Tap("ConfPanel/Window/BtnName");
    Widget& field = ja.W("InputPanel/Window/NameInput");
    field.text = "あいうえおかきくけこさしす";  // 13
    ja.Tap("InputPanel/Window/BtnInputName");
    EXPECT_EQ(ja.W("InputPanel/Window/ErrorText").text, "名前が長すぎます。");
    field.text = "あいうえおかきくけこさ\U0001F600";  // 11 + a pair = 13
    ja.Tap("InputPanel/Window/BtnInputName");
    EXPECT_EQ(ja.W("InputPanel/Window/ErrorText").text, "名前が長すぎます。");
    // Twelve letters take 36 bytes in UTF-8, so a limit counted in bytes would wrongly refuse this
    // name.
    field.text = "あいうえおかきくけこさし";  // 12
    ja.Tap("InputPanel/Window/BtnInputName");
    EXPECT_EQ(LoadMember(ja.Save(), 1)->name, "あいうえおかきくけこさし");
    EXPECT_EQ(ja.W("CharaNode01/Name").text, "名前：あいうえおかきくけこさし");
}

TEST_F(RosterScreenTest, DismissingTheMemberAtPositionTwoOfFour) {
    // Dropping the last entry, Dan, leaves numbers 0, 4, 7, 9 with Bruno at position 2.
    f.Data().Guild_Member_ID.pop_back();
    f.Data().Guild_Member_State.pop_back();
    f.Data().Guild_Member_State[2] = 0;
    OpenRoster();
    EXPECT_EQ(f.W("WaitText").text, "2 / 4");
    f.Touch("CharaNode02");
    f.Tap("ConfPanel/Window/BtnBreak");
    EXPECT_EQ(f.W("BreakConfPanel/Window/MsgText").text, "Do you really want to\nbreak up with fellow?");
    // The farewell is drawn when Yes is tapped, so its roll has to be queued before that tap.
    f.Random().Ints({3});
    f.Tap("BreakConfPanel/Window/BtnYes");

    EXPECT_EQ(f.W("EndPanel/Window/Text").text, "Bruno:\nGoodbye.");
    EXPECT_EQ(f.W("RoomText").text, "Dormitory Lv1\nRoom status(3/6)");
    // The states left are 0, 3 and 100; one of three members is waiting.
    EXPECT_EQ(f.W("WaitText").text, "1 / 3");
    EXPECT_FALSE(f.W("ConfPanel").shown);
    EXPECT_FALSE(f.W("BreakConfPanel").shown);
    EXPECT_EQ(f.W("MemberList").Content()->Find("CharaNode02"), nullptr);
    EXPECT_FALSE(f.Save().Has("MemberData7"));
    EXPECT_EQ(f.Save().GetIntList("Guild_Member_ID", {}), (IntList{0, 4, 9}));
    EXPECT_EQ(f.Save().GetIntList("Guild_Member_State", {}), (IntList{0, 3, 100}));
    EXPECT_EQ(f.Sounds(MemberController::kFarewellSound), 1);
    // The rows after it still open their own members.
    f.Tap("EndPanel/Window/BtnEndClose");
    // Cleo now stands at position 2 of the list, but her row is still CharaNode03. The row has to
    // find its member without relying on the old position.
    f.Touch("CharaNode03");
    EXPECT_EQ(f.W("ConfPanel/Window/Name").text, "Name : Cleo");
}

TEST_F(RosterScreenTest, JapaneseFarewellByPortraitParityAndTheLaterRoomLine) {
    MembersFixture ja("Japanese");
    ja.Data().Max_Member = 4;
    ja.AddMember(1, Member("ルーク", 3));
    ja.Open("MemberForm");
    // The guild master counts towards the 2 although he has no record here.
    EXPECT_EQ(ja.W("RoomText").text, "宿舎Lv1\n部屋状況（2/4）");
    ja.Touch("CharaNode01");
    ja.Tap("ConfPanel/Window/BtnBreak");
    ja.Random().Ints({2});
    ja.Tap("BreakConfPanel/Window/BtnYes");
    EXPECT_EQ(ja.W("EndPanel/Window/Text").text, "ルーク：\nまたどこかで会おう！");
    // After a dismissal the room line uses the longer Japanese wording, the one RoomText gives
    // when its flag is true.
    EXPECT_EQ(ja.W("RoomText").text, "宿舎レベル1\n部屋状況（1/4）");
}

}  // namespace
