// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "kit/MemberList.h"
#include "platform/MemoryStores.h"
#include "state/DataStorage.h"

namespace {

// The store is declared before the data because members are built in that order and the data needs
// it.
struct MemberListFixture {
    MemorySaveStore store;
    DataStorage data{store};
    Widget root{"Canvas", WidgetKind::Panel};
    Widget& list = root.AddScroll("MemberList");

    MemberListFixture() {
        data.language = "English";
        data.Guild_Member_ID.clear();  // the test places every member itself
    }
    // Puts the number on the roster and saves a record under it; a row needs both.
    void Add(std::int32_t no, const std::string& name, std::int32_t level) {
        data.Guild_Member_ID.push_back(no);
        MemberData m;
        m.name = name;
        m.level = level;
        SaveMember(store, no, m);
    }
};

TEST(MemberList, RowsOfTheShownMembersNamedByRosterPosition) {
    MemberListFixture f;
    f.Add(0, "Ann", 5);
    f.Add(7, "Bob", 1);
    // Gets no row but still takes position 2, so Cid is at position 3.
    f.data.Guild_Member_ID.push_back(9);  // on the roster without a record
    f.Add(12, "Cid", 30);
    // A scrolled list shows that filling returns it to the top.
    f.list.scroll = 240;
    std::vector<int> taps;
    Widget& rows = kit::FillMemberRows(
        f.list, f.data, [](const MemberData& m) { return m.level >= 5; }, [&](int pos) { taps.push_back(pos); });
    ASSERT_EQ(rows.children.size(), 2u);
    EXPECT_EQ(rows.children[0]->name, "CharaNode00");
    EXPECT_EQ(rows.children[1]->name, "CharaNode03");
    EXPECT_EQ(rows.children[1]->Child("Name").text, "Name : Cid");
    EXPECT_EQ(rows.children[1]->kind, WidgetKind::Button);
    EXPECT_EQ(f.list.scroll, 0);
    // Tapped in reverse order to show that each row holds its own position.
    rows.children[1]->onClick();
    rows.children[0]->onClick();
    EXPECT_EQ(taps, (std::vector<int>{3, 0}));
}

TEST(MemberList, FillingAgainReplacesTheRows) {
    MemberListFixture f;
    f.Add(0, "Ann", 5);
    f.Add(1, "Bob", 5);
    const auto all = [](const MemberData&) { return true; };
    kit::FillMemberRows(f.list, f.data, all, [](int) {});
    f.data.Guild_Member_ID.erase(f.data.Guild_Member_ID.begin());
    Widget& rows = kit::FillMemberRows(
        f.list, f.data, all, [](int) {}, Look::PrimaryButton);
    ASSERT_EQ(rows.children.size(), 1u);
    EXPECT_EQ(rows.children[0]->name, "CharaNode00");
    EXPECT_EQ(rows.children[0]->Child("Name").text, "Name : Bob");
    EXPECT_EQ(rows.children[0]->look, Look::PrimaryButton);
}

}  // namespace
