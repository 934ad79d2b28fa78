// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/members/MembersFixture.h"
#include "tests/support/ScreenGeometry.h"

// The longest name the roster accepts (12 full-width letters) stays on one
// line in every member row and panel, shrunk at most to three quarters of
// its size, instead of breaking under "名前：" at half size.
namespace {

const char* const kLongest = "あいうえおかきくけこさし";
// "名前：" and the twelve letters: fifteen full squares.
constexpr float kLineWidth = 15 * 26.f;

MemberData Longest() {
    MemberData m;
    m.name = kLongest;
    m.charaNo = 10;
    m.job = 2;
    m.rank = 1;
    m.level = 5;
    m.hp = 60;
    return m;
}

void ExpectOneReadableLine(const ScreenGeometry& g, const Widget& name) {
    SCOPED_TRACE(name.Path());
    EXPECT_EQ(name.text, std::string("名前：") + kLongest);
    EXPECT_FALSE(name.wrap);
    EXPECT_GE(g.Of(name).w, 0.75f * kLineWidth * name.fontSize / 26.f);
}

struct LongNameTest : ::testing::Test {
    MembersFixture f{"Japanese"};
    void SetUp() override {
        f.Data().TrainingRoom = 1;
        f.AddMember(4, Longest());
    }
    Widget& Root() { return f.game.Scenes().Current()->Root(); }
};

TEST_F(LongNameTest, RosterRowAndDetails) {
    f.Open("MemberForm");
    ExpectOneReadableLine(ScreenGeometry(Root()), f.W("CharaNode01/Name"));
    f.Touch("CharaNode01");
    ASSERT_TRUE(f.W("ConfPanel").shown);
    ExpectOneReadableLine(ScreenGeometry(Root()), f.W("ConfPanel/Window/Name"));
}

TEST_F(LongNameTest, TrainingRowAndPanels) {
    f.Data().ItemList[10] = 1;
    f.Open("TrainingForm");
    f.Tap("KunrenNode2");
    ExpectOneReadableLine(ScreenGeometry(Root()), f.W("CharaNode01/Name"));
    f.Tap("CharaNode01");
    ExpectOneReadableLine(ScreenGeometry(Root()), f.W("SkillPanel/Window/Name"));
    f.Tap("SkillPanel/Window/BtnClose");
    f.Tap("BtnBack");
    f.Tap("KunrenNode4");
    f.Tap("CharaNode01");
    ExpectOneReadableLine(ScreenGeometry(Root()), f.W("RankConfPanel/Window/Name"));
}

}  // namespace
