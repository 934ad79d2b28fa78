// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/RefusalNotice.h"
#include "platform/SaveFileError.h"

namespace {

TEST(RefusalNotice, AMessageBoxOnlyForAPlayerWithoutATerminal) {
    CommandLine play;
    EXPECT_TRUE(refusal_notice::WantsMessageBox(play, false, false));
    EXPECT_FALSE(refusal_notice::WantsMessageBox(play, true, false)) << "typed in a terminal";
    EXPECT_FALSE(refusal_notice::WantsMessageBox(play, false, true)) << "errors shown in a terminal";
    CommandLine headless;
    headless.headless = true;
    CommandLine scripted;
    scripted.script = "run.txt";
    CommandLine offscreen;
    offscreen.offscreen = true;
    CommandLine exporting;
    exporting.action = SaveAction::Export;
    for (const CommandLine& tool : {headless, scripted, offscreen, exporting})
        EXPECT_FALSE(refusal_notice::WantsMessageBox(tool, false, false));
}

TEST(RefusalNotice, TheBoxSpeaksThePlayersLanguage) {
    const SaveFileError inUse("/home/pig/.local/share/pigtail/save.sqlite3", SaveFileProblem::InUse);
    const std::string en = refusal_notice::InLanguage(inUse.what(), "English");
    const std::string ja = refusal_notice::InLanguage(inUse.what(), "Japanese");
    EXPECT_NE(en.find("another running copy of the game is using it"), std::string::npos) << en;
    EXPECT_EQ(en.find("ゲーム"), std::string::npos) << en;
    EXPECT_NE(ja.find("起動中の別のゲームが使用しています"), std::string::npos) << ja;
    EXPECT_EQ(ja.find("Cannot use"), std::string::npos) << ja;
    EXPECT_EQ(refusal_notice::InLanguage("a\nb\nc\nd", "English"), "a\nc");
    EXPECT_EQ(refusal_notice::InLanguage("a\nb\nc\nd", "Japanese"), "b\nd");
    EXPECT_EQ(refusal_notice::InLanguage("only one line", "Japanese"), "only one line");
    EXPECT_EQ(refusal_notice::Title("Japanese"), "豚のしっぽギルド");
    EXPECT_EQ(refusal_notice::Title("English"), "Pig's Tail Guild");
}

}  // namespace
