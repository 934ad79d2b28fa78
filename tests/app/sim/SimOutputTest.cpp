// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>

#include "app/sim/SimDayRow.h"
#include "app/sim/SimPrefs.h"
#include "app/sim/SimReport.h"
#include "platform/MemoryStores.h"

namespace {
SimDayRow Row(std::int32_t day, std::int64_t money, std::int32_t bosses) {
    SimDayRow r;
    r.day = day;
    r.money = money;
    r.food = 300;
    r.mana = 100;
    r.members = 2;
    r.averageLevel = 3.5;
    r.bestLevel = 5;
    r.questsOpen = bosses + 1;
    r.clears = 2;
    r.bossBeaten = bosses;
    r.itemsHeld = 12;
    r.dayEndMicros = 81;
    return r;
}
}  // namespace

TEST(SimCsv, OneLinePerDayAndBack) {
    const SimDayRow r = Row(10, 1'234'567, 1);
    EXPECT_EQ(ToCsv(r), "10,1234567,300,100,2,3.50,5,2,2,1,12,81");
    EXPECT_EQ(FromCsv(ToCsv(r)), r);
    // A line cut short by a kill, the header, a line with extra text: none is a day.
    EXPECT_FALSE(FromCsv("10,1234567,300,100,2,3.50,5,2,2,1,12"));
    EXPECT_FALSE(FromCsv("10,1234567,300,100,2,3.50,5,2,2,1,12,8x"));
    EXPECT_FALSE(FromCsv(kSimCsvHeader));
    EXPECT_EQ(CsvText({Row(1, 0, 0)}), std::string(kSimCsvHeader) + "\n1,0,300,100,2,3.50,5,1,2,0,12,81\n");
}

TEST(SimSummary, DaysToEachBossAndTheMilestoneDays) {
    std::vector<SimDayRow> rows;
    for (int day = 1; day <= 100; ++day) rows.push_back(Row(day, day * 1'000LL, day < 18 ? 0 : day < 49 ? 1 : 3));
    std::ostringstream out;
    WriteSummary(out, rows, "steady");
    // Two bosses on day 49 (a save can jump): both are listed with it.
    EXPECT_EQ(out.str(),
              "Strategy steady, 100 days\n\n"
              "Boss  Beaten on day\n"
              "   1  18\n"
              "   2  49\n"
              "   3  49\n"
              "\n     Day          Money  Members  Avg level  Best level  Bosses\n"
              "      10         10,000        2       3.50           5       0\n"
              "     100        100,000        2       3.50           5       3\n");
}

TEST(SimPlot, FourSeriesScaledToTheirBands) {
    const std::string svg = PlotSvg({Row(1, 0, 0), Row(2, 50, 1), Row(3, 100, 2)}, "t");
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    // Money: 0..100 over the first band (top 40, 150 high), days 1..3 over x 90..880.
    EXPECT_NE(svg.find("points=\"90.0,190.0 485.0,115.0 880.0,40.0 \""), std::string::npos);
    // Bosses, the fourth band (top 580): 0, 1, 2 of 2.
    EXPECT_NE(svg.find("points=\"90.0,730.0 485.0,655.0 880.0,580.0 \""), std::string::npos);
    std::size_t lines = 0;
    for (std::size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) ++lines;
    EXPECT_EQ(lines, 4u);
}

TEST(SimPrefsBuffer, WritesWaitUntilApplied) {
    MemoryPrefStore real;
    real.SetInt("kept", 7);
    SimPrefs prefs(real);
    prefs.SetInt("BarTime", 5);
    prefs.SetFloat("BarReloadTime", 1800.5f);
    prefs.SetString("GeneralFoodDate", "123");
    EXPECT_EQ(prefs.GetInt("BarTime", 0), 5);
    EXPECT_EQ(prefs.GetInt("kept", 0), 7);             // read through
    EXPECT_EQ(prefs.GetInt("BarReloadTime", -1), -1);  // another type reads as the default
    EXPECT_FALSE(real.Has("BarTime"));
    prefs.Save();
    EXPECT_FALSE(real.Has("BarTime"));  // saving is the day's business
    EXPECT_EQ(real.SaveCount(), 0);

    MemoryPrefStore other;
    ASSERT_TRUE(SimPrefs(other).ApplyToReal(prefs.PendingText()));
    EXPECT_EQ(other.GetInt("BarTime", 0), 5);
    EXPECT_EQ(other.GetFloat("BarReloadTime", 0), 1800.5f);
    EXPECT_EQ(other.GetString("GeneralFoodDate", ""), "123");
    EXPECT_EQ(other.SaveCount(), 1);

    for (const char* bad : {"", "[1]", "{\"a\":[\"i\"]}", "{\"a\":[\"x\",1]}", "{\"a\":[\"i\",\"1\"]}"})
        EXPECT_FALSE(SimPrefs(other).ApplyToReal(bad)) << bad;
}

TEST(SimPlot, ALongRunKeepsAFewPointsAPixelAndEndsOnItsLastDay) {
    SimDigest digest;
    for (int day = 1; day <= 3'001; ++day) digest.Add(Row(day, day * 10LL, 0));
    const std::string svg = digest.PlotSvg("t");
    const std::size_t from = svg.find("points=\"") + 8;
    const std::string money = svg.substr(from, svg.find('"', from) - from);
    std::size_t points = 0;
    for (char ch : money) points += ch == ' ';
    // Thinned once, at day 1,581 (one point more than twice the 790 columns):
    // from then on every other day, so days 1, 3, 5, ... 3,001 are drawn.
    EXPECT_EQ(points, 1'501u);
    EXPECT_EQ(money.rfind("90.0,190.0 ", 0), 0u);              // day 1, money 10 of 30,010
    EXPECT_NE(money.find(" 880.0,40.0 "), std::string::npos);  // day 3,001 at the top
    EXPECT_NE(svg.find(">30,010</text>"), std::string::npos);  // the scale's top
    EXPECT_EQ(digest.Days(), 3'001u);
}
