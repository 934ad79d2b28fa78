// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "kit/MemberCard.h"
#include "kit/Palette.h"
#include "state/MemberData.h"
#include "tests/support/TestGame.h"

namespace {

// Members on the quest being chosen for stand out in gold; the others keep
// the parchment card, with the badge of the quest they are on.
TEST(QuestSelection, MembersOnThisQuestStandOut) {
    TestGame t;
    t.Data().Load(t.Device().LanguageName());
    t.Data().HelpFlg = "";
    t.Data().QuestListMax = 3;
    t.Data().Guild_Member_ID = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        MemberData m;
        m.level = 5;
        SaveMember(t.Save(), i, m);
    }
    t.Data().Guild_Member_State = {0, 2, 3};
    t.Open("QuestForm");
    t.Do("tap QuestNode02");
    Widget& row = t.W("ConfPanel/MemberList/Content/SelectNode00");
    EXPECT_EQ(row.Child("Panel1").color, palette::kParchment);
    EXPECT_EQ(row.Child("Panel2").color, kit::kChosenTile);
    EXPECT_EQ(row.Child("Panel3").color, palette::kParchment);
    EXPECT_EQ(row.Child("Panel3/Quest").sprite, "Quest/quest03");

    t.Do("tap SelectNode00/Panel1");
    t.Do("tap SelectNode00/Panel2");
    t.Do("tap SelectNode00/Panel3");  // from quest 3 to quest 2
    EXPECT_EQ(row.Child("Panel1").color, kit::kChosenTile);
    EXPECT_EQ(row.Child("Panel2").color, palette::kParchment);
    EXPECT_EQ(row.Child("Panel2/Quest").sprite, "Others/NoneImage");
    EXPECT_EQ(row.Child("Panel3").color, kit::kChosenTile);
    EXPECT_EQ(row.Child("Panel3/Quest").sprite, "Quest/quest02");
}

}  // namespace
