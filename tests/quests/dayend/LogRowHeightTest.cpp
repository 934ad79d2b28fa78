// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "platform/RichText.h"
#include "platform/TextMeasure.h"
#include "quests/dayend/DayEndLayout.h"
#include "tests/quests/dayend/DayEndFixture.h"

namespace {

// Stands in for the font: lines with `twoLineMark` wrap to two lines, every
// other line fits in one; a line is 34 units high.
struct FakeMeasure final : TextMeasure {
    std::string twoLineMark = "\x01";
    int lastFontSize = 0;
    float lastWidth = 0;
    int WrappedLines(const std::string& text, int fontSize, float width) override {
        lastFontSize = fontSize;
        lastWidth = width;
        return text.find(twoLineMark) != std::string::npos ? 2 : 1;
    }
    float LineHeight(int) override { return 34; }
};

// Installs a measure for one test, as the desktop front end does.
struct MeasureInstalled {
    explicit MeasureInstalled(TextMeasure* m) { SetTextMeasure(m); }
    ~MeasureInstalled() { SetTextMeasure(nullptr); }
};

TEST(LogRowHeight, RowsAreAsHighAsTheLinesTheFontWrapsTo) {
    FakeMeasure font;
    font.twoLineMark = "certain time";
    // 24 wide letters: the letter-count estimate takes two rows (72) for it,
    // while the font fits it in one.
    const std::string japanese = "モンスターを全て倒した。モンスターを全て倒した。";
    EXPECT_EQ(DayEndLayout::LogRowHeight(japanese, nullptr), 72);
    EXPECT_EQ(DayEndLayout::LogRowHeight(japanese, &font), 34);
    EXPECT_EQ(DayEndLayout::LogRowHeight("<color=aqua>Skill[Strength]: ATK is up for a certain time.</color>", &font), 68);
    EXPECT_EQ(font.lastFontSize, 24);
    EXPECT_EQ(font.lastWidth, 560);
}

// The Japanese battle log on a screen that measures: every row is as high as
// its measured lines, so no row leaves a blank line after its text.
TEST(LogRowHeight, TheJapaneseLogHasNoBlankRowsAfterItsLines) {
    FakeMeasure font;
    font.twoLineMark = "の攻撃！";
    MeasureInstalled installed(&font);
    DayEndFixture f("Japanese");
    f.Roster({{DayEndFixture::Champion("Ann", 1), 1}});
    f.Open();
    f.RunDay();
    f.Tap("ResultNode01");
    f.Tap("BtnSelectLog");
    Widget& lines = *f.W("LogScroll").Content();
    ASSERT_GT(lines.children.size(), 3u);
    int twoLine = 0, oneLine = 0;
    for (const auto& line : lines.children) {
        const bool turn = PlainRichText(line->text).find("の攻撃！") != std::string::npos;
        EXPECT_EQ(line->preferredSize, turn ? 68 : 34) << line->text;
        ++(turn ? twoLine : oneLine);
    }
    EXPECT_GT(twoLine, 0);
    EXPECT_GT(oneLine, 0);
}

}  // namespace
