// SPDX-License-Identifier: MIT
// The save carried by hand on the system screen (the web page's download and
// file picker), seen through a device that carries save files.
#include <gtest/gtest.h>

#include "tests/support/TestGame.h"

namespace {

struct SaveFilesScreen : TestGame {
    explicit SaveFilesScreen(const std::string& language, bool carried = true) : TestGame(language) {
        Device().carriesSaveFiles = carried;
        Open("SystemForm");
    }
    bool Shown(const std::string& path) { return W(path).ShownInTree(); }
};

TEST(SystemSaveFiles, ADesktopKeepsItsQuitButtonAndOffersNoSaveFiles) {
    SaveFilesScreen g("English", false);
    EXPECT_TRUE(g.Shown("BtnEscape"));
    EXPECT_EQ(g.Current().Root().Find("SavePanel"), nullptr);
    EXPECT_EQ(g.Current().Root().Find("LoadSavePanel"), nullptr);
}

TEST(SystemSaveFiles, TheButtonsSpeakThePlayersLanguageInTheQuitButtonsPlace) {
    struct Case {
        const char* language;
        const char* download;
        const char* load;
        const char* question;
    };
    for (const Case& c : {Case{"English", "Download the save", "Load a save",
                               "Load a save from a file? It replaces the game you are playing now."},
                          Case{"Japanese", "セーブをダウンロード", "セーブを読み込む",
                               "ファイルからセーブを読み込みますか？今遊んでいるゲームはそれに置き換わります。"}}) {
        SaveFilesScreen g(c.language);
        EXPECT_FALSE(g.Shown("BtnEscape")) << c.language;
        EXPECT_TRUE(g.Shown("SavePanel/BtnDownloadSave"));
        EXPECT_EQ(g.W("BtnDownloadSave/Text").text, c.download);
        EXPECT_EQ(g.W("BtnLoadSave/Text").text, c.load);
        EXPECT_FALSE(g.Shown("LoadSavePanel"));
        EXPECT_FALSE(g.Shown("LoadRefusedPanel"));
        g.Do("tap BtnLoadSave");
        EXPECT_EQ(g.W("LoadSavePanel/Window/MsgText").text, c.question);
    }
}

TEST(SystemSaveFiles, DownloadWritesWhatTheScreensHoldFirst) {
    SaveFilesScreen g("English");
    g.Prefs().SetInt("AwaySummary", 0);  // held, not yet written
    ASSERT_FALSE(g.Prefs().Unsaved().empty());
    g.Do("tap BtnDownloadSave");
    EXPECT_EQ(g.Device().downloads, 1);
    EXPECT_TRUE(g.Prefs().Unsaved().empty());
}

TEST(SystemSaveFiles, AFileIsChosenOnlyAfterThePlayerSaysYes) {
    SaveFilesScreen g("English");
    g.Do("tap BtnLoadSave");
    EXPECT_TRUE(g.Shown("LoadSavePanel"));
    g.Do("tap LoadSavePanel/Window/BtnNo");
    EXPECT_FALSE(g.Shown("LoadSavePanel"));
    EXPECT_EQ(g.Device().loadsChosen, 0);
    g.Do("tap BtnLoadSave");
    g.Do("tap LoadSavePanel/Window/BtnYes");
    EXPECT_FALSE(g.Shown("LoadSavePanel"));
    EXPECT_EQ(g.Device().loadsChosen, 1);
}

TEST(SystemSaveFiles, ARefusedFileIsExplainedInThePlayersLanguageAndCloses) {
    for (const char* language : {"English", "Japanese"}) {
        SaveFilesScreen g(language);
        g.Do("tap BtnLoadSave");
        g.Do("tap LoadSavePanel/Window/BtnYes");
        g.Device().refusal = SaveLoadRefusal{"not a save", "セーブではありません"};
        g.Frames(1);
        ASSERT_TRUE(g.Shown("LoadRefusedPanel")) << language;
        const bool ja = std::string(language) == "Japanese";
        EXPECT_EQ(g.W("LoadRefusedPanel/Window/MsgText").text, ja ? "セーブではありません" : "not a save");
        EXPECT_EQ(g.W("LoadRefusedPanel/Window/BtnClose/Text").text, ja ? "とじる" : "Close");
        g.Do("tap LoadRefusedPanel/Window/BtnClose");
        EXPECT_FALSE(g.Shown("LoadRefusedPanel"));
        g.Frames(2);  // told once
        EXPECT_FALSE(g.Shown("LoadRefusedPanel"));
    }
}

}  // namespace
