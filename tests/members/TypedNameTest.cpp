// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "members/bar/CharaData.h"
#include "tests/members/MembersFixture.h"

// Every text is drawn as rich text: a name the player typed must show as
// typed, its tags neither colouring nor hiding anything.
namespace {

// A well-formed colour tag: drawn without the escape, it would vanish from the name and turn the
// rest black.
const char* const kTagged = "<color=#000>Ann";
// '<' is written as the escape "<lt>"; the rest stays as typed.
const char* const kShown = "<lt>color=#000>Ann";

MemberData Tagged() {
    MemberData m;
    m.name = kTagged;
    m.charaNo = 10;
    m.job = 2;
    m.rank = 1;
    m.level = 5;
    m.exp = 40;
    m.hp = 60;
    m.atk = 30;
    m.def = 20;
    m.spd = 15;
    return m;
}

// The fixed text around a name in one language, so that the tests can compare whole strings.
struct Lang {
    const char* language;
    const char* namePrefix;
    const char* farewell;  // after the name, for roll 3
    const char* hired;     // after the name
};
const Lang kLangs[] = {
    {"English", "Name : ", ":\nGoodbye.", "\nbecame a fellow."},
    {"Japanese", "名前：", "：\nさようなら。", "が\n仲間になりました。"},
};

struct TypedNameTest : ::testing::TestWithParam<Lang> {
    // gtest sets the parameter before it builds the fixture, so GetParam already works in this
    // initialiser.
    MembersFixture f{GetParam().language};
    void SetUp() override {
        DataStorage& d = f.Data();
        d.Guild_Member_ID.clear();
        d.Guild_Member_State.clear();
        d.Max_Member = 5;
        d.TrainingRoom = 1;
        f.AddMember(0, MakeGuildMaster("Master"));
        f.AddMember(4, Tagged());
    }
    std::string Line() const { return std::string(GetParam().namePrefix) + kShown; }
};

TEST_P(TypedNameTest, RosterRowDetailsRenameAndFarewell) {
    f.Open("MemberForm");
    EXPECT_EQ(f.W("CharaNode01/Name").text, Line());
    f.Touch("CharaNode01");
    ASSERT_TRUE(f.W("ConfPanel").shown);
    f.Tap("ConfPanel/Window/BtnName");
    // The entry field holds the name itself, so it saves back unchanged.
    Widget& field = f.W("InputPanel/Window/NameInput");
    EXPECT_EQ(field.text, kTagged);
    // <b> is a tag the rich text parser knows, so this name too would lose characters if it were
    // drawn unescaped.
    field.text = "<b>Bo";
    f.Tap("InputPanel/Window/BtnInputName");
    EXPECT_EQ(LoadMember(f.Save(), 4)->name, "<b>Bo");
    EXPECT_EQ(f.W("CharaNode01/Name").text, std::string(GetParam().namePrefix) + "<lt>b>Bo");
    EXPECT_EQ(f.W("ConfPanel/Window/Name").text, std::string(GetParam().namePrefix) + "<lt>b>Bo");

    f.Tap("ConfPanel/Window/BtnBreak");
    // Selects the farewell that Lang holds; it must be queued before the tap that draws it.
    f.Random().Ints({3});
    f.Tap("BreakConfPanel/Window/BtnYes");
    EXPECT_EQ(f.W("EndPanel/Window/Text").text, std::string("<lt>b>Bo") + GetParam().farewell);
}

TEST_P(TypedNameTest, BarCandidateNodeAndHiredPanel) {
    CharaData c;
    c.charaNo = 2;
    c.rank = 1;
    c.name = kTagged;
    c.job = 1;
    c.hp = 26;
    c.atk = 12;
    c.def = 9;
    c.spd = 11;
    c.price = 300;
    SaveChara(f.Save(), 1, c);
    // Filled into slots 2 and 3, so that only slot 1 offers a candidate.
    CharaData empty;  // hired slots: nothing to draw
    SaveChara(f.Save(), 2, empty);
    SaveChara(f.Save(), 3, empty);
    // Exactly the candidate's price.
    f.Data().money = 300;
    f.Open("BarForm");
    EXPECT_EQ(f.W("CharaNode1/Name").text, Line());
    f.Tap("CharaNode1");
    f.Tap("ConfPanel/Window/BtnYes");
    ASSERT_TRUE(f.W("EndPanel").shown);
    EXPECT_EQ(f.W("EndPanel/Window/Text").text, std::string(kShown) + GetParam().hired);
    // The new member gets number 5, the one after member 4, although 1 to 3 are free.
    EXPECT_EQ(LoadMember(f.Save(), 5)->name, kTagged);  // stored as it was
}

TEST_P(TypedNameTest, TrainingRowAndPanels) {
    f.Open("TrainingForm");
    f.Tap("KunrenNode2");
    EXPECT_EQ(f.W("CharaNode01/Name").text, Line());
    f.Tap("CharaNode01");
    EXPECT_EQ(f.W("SkillPanel/Window/Name").text, Line());
    f.Tap("SkillPanel/Window/BtnClose");
    // Back to the menu, since the skill and rank panels are reached through different entries.
    f.Tap("BtnBack");
    f.Tap("KunrenNode4");
    f.Tap("CharaNode01");
    EXPECT_EQ(f.W("RankConfPanel/Window/Name").text, Line());
}

// The language becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(BothLanguages, TypedNameTest, ::testing::ValuesIn(kLangs),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
