// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "shell/event/EventScript.h"

namespace {

// The lines the players read word for word, in both languages, with the
// guild master named "Mia".
TEST(EventScriptLines, OpeningLinesAreExact) {
    // Steps 3, 4, 11, 16, 19 and 20 are not in this table; for them the test checks only the kind.
    // Step 1 shows question marks although Mia is passed in: the player has no name before the
    // entry at step 5, so that label comes from the script and not from the name.
    struct Case {
        int step;
        const char* en;
        const char* ja;
    } cases[] = {
        {1, "????? :\nI watched a poster for a guild member recruitment!\nPlease let me join this guild!\nI long for this guild!",
         "？？？？：\nギルド員募集の張り紙を見てきました！\n僕をこのギルドに入れてください！"},
        {2, "Bruno :\nI am the guild master Bruno.\nWe welcome you! Please think that this is your house!",
         "ブルーノ：\n私がギルドマスターのブルーノだ。\n君を歓迎しよう！ここを自分の家だと思ってくれ！"},
        {6, "Bruno :\nCongratulations Mia !!\nThe contract was concluded.\nWelcome to the guild [Pig's tail].",
         "ブルーノ：\nおめでとう！Mia！\nこれで契約は成立だ。\nようこそギルド[豚のしっぽ]へ。"},
        {7, "Mia :\nWhat?! Pig's tail?!", "Mia：\nえっ？！豚のしっぽ？！"},
        {8, "Bruno :\nYou are the new guild master.\nPlease ask the maid for detailed explanation.\nGoodbye!",
         "ブルーノ：\nそして君が新しいギルドマスターだ。あとは頼んだ！\n詳しい話はとなりのメイドに聞いてくれ。\nさらばだ！"},
        {9, "Mia :\nWhat?! Guild master?!", "Mia：\nえっ？！ギルドマスター？！"},
        {10, "Mia :\n............", "Mia：\nあれ・・どこいった・・。"},
        {12, "Selene :\nNice to meet you Mia.\nI am a maid selene who will serve this guild.",
         "セレネ：\nはじめまして。Mia様\n私はこのギルドにお仕えするメイドのセレネでございます。"},
        {13, "Mia :\nuh… nice to meet you.\nWell, I am a guild master?\nWhat's happening?",
         "Mia：\nあ、はじめまして。\nえっと、僕はギルドマスターなんですか？\n一体何が起きているのですか？"},
        {14, "Selene :\nYou will manage the guild as a guild master of the guild [Pig's tail] from today.",
         "セレネ：\nMia様には今日からギルド[豚のしっぽ]のギルドマスターとしてギルドの運営を行って頂きます。"},
        {15, "Mia :\nIs not it a guild [Dragon's tail]?", "Mia：\nここはギルド[竜のしっぽ]ではないのですか？"},
        {17, "Mia :\nHuh? Okay···.", "Mia：\nえっ？\nよくわかりませんが、わかりました・・・。"},
        {18, "Selene :\nLet's get a quest first.\nYou can receive a quest from the [Quest] button at the bottom of the screen.",
         "セレネ：\nまずはクエストを受けましょう。\n画面下の[クエスト]ボタンからクエストを受ける事ができます。"},
    };
    const EventScript* opening = FindEventScript("Event01");
    ASSERT_NE(opening, nullptr);
    // Asserted rather than expected, because the checks below index the steps up to 21 and would
    // read past the end of a shorter script.
    ASSERT_EQ(opening->steps.size(), 22u);  // steps 0 to 21
    EXPECT_EQ(opening->steps[0].kind, StepKind::Entrance);
    EXPECT_EQ(opening->steps[5].kind, StepKind::NameEntry);
    EXPECT_EQ(opening->steps[21].kind, StepKind::Leave);
    // The name entry at 5 is the one break in the spoken lines from 1 to 20; the scene tests count
    // their steps on this layout.
    for (int i = 1; i <= 20; ++i)
        if (i != 5) {
            EXPECT_EQ(opening->steps[i].kind, StepKind::Line) << i;
        }
    for (const Case& c : cases) {
        const EventStep& step = opening->steps[c.step];
        EXPECT_EQ(ComposeLine(step, "Mia", false), c.en) << c.step;
        EXPECT_EQ(ComposeLine(step, "Mia", true), c.ja) << c.step;
    }
}

TEST(EventScriptLines, BossSceneQuotedLinesAreExact) {
    struct Case {
        const char* event;
        int step;
        const char* en;
        const char* ja;
    } cases[] = {
        {"Quest01", 0, "Selene :\nCongratulations on boss subjugation!\nYou have received reward from Quest Guild ♪",
         "セレネ：\n初めてのボス討伐おめでとうございます！\nクエストギルドから報酬も届いていますよ♪\nこの調子で頑張りましょう！"},
        {"Quest01", 1,
         "Selene :\nIf you get used to the quest, let's recruit guild members at the BAR.\nExpansion of the guild dormitory can "
         "be "
         "done from a building shop.",
         "セレネ：\nクエストに慣れてきたら酒場でギルドメンバーを募集しましょう。\nギルド宿舎の拡張はショップの建築屋さんから行え"
         "ます。"},
        {"Quest18", 1, "Selene :\nThere is a message from King Tarvold.", "セレネ：\nタルボルド国王からメッセージがあります。"},
    };
    for (const Case& c : cases) {
        const EventScript* scene = FindEventScript(c.event);
        ASSERT_NE(scene, nullptr) << c.event;
        EXPECT_EQ(ComposeLine(scene->steps[c.step], "Mia", false), c.en) << c.event << " " << c.step;
        EXPECT_EQ(ComposeLine(scene->steps[c.step], "Mia", true), c.ja) << c.event << " " << c.step;
    }
    // The king speaks under his own name.
    const EventScript* finale = FindEventScript("Quest18");
    EXPECT_EQ(ComposeLine(finale->steps[2], "Mia", false).rfind("Tarvold :\n", 0), 0u);
    EXPECT_EQ(ComposeLine(finale->steps[2], "Mia", true).rfind("タルボルド：\n", 0), 0u);
    EXPECT_EQ(FindEventScript("Quest05"), nullptr);
}

}  // namespace
