// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/MemoryStores.h"
#include "platform/Random.h"
#include "state/MemberData.h"

namespace {

// Answers every draw with its lowest value and remembers the ranges asked.
class RangeRecorder final : public Random {
public:
    int Int(int lo, int hi) override {
        ranges.emplace_back(lo, hi);
        return lo;
    }
    // Real draws leave no entry, so ranges lists the Int calls only.
    float Real(float lo, float hi) override { return lo; }
    std::vector<std::pair<int, int>> ranges;
};

// Except for skill3 and sLv3, which stay 0, the fields differ from the constructed values, so one
// that is lost in saving or loading shows up in the comparison.
MemberData SampleMember() {
    MemberData m;
    m.charaNo = 12;
    m.level = 35;
    m.exp = 4000;
    m.rank = 4;
    m.name = "Aria";
    m.job = 2;
    m.skill1 = 2;
    m.skill2 = 44;
    m.skill3 = 0;
    m.sLv1 = 25;
    m.sLv2 = 2;
    m.weapon = 7;
    m.armor = 5;
    m.hp = 410;
    m.atk = 41;
    m.def = 150;
    m.spd = 60;
    m.tensei = 1;
    return m;
}

TEST(MemberData, JsonTextIsExactKeyOrderWithoutSpaces) {
    // These constructed values (level 1, exp 8, weapon and armor 1) are what damaged or missing
    // fields fall back to in the tests below.
    EXPECT_EQ(MemberToJson(MemberData{}),
              R"({"charaNo":0,"level":1,"exp":8,"rank":0,"name":"","job":0,"skill1":0,"skill2":0,"skill3":0,)"
              R"("sLv1":0,"sLv2":0,"sLv3":0,"weapon":1,"armor":1,"hp":0,"atk":0,"def":0,"spd":0,"tensei":0})");
    MemberData m = MakeGuildMaster("ギルド長");
    EXPECT_EQ(MemberToJson(m),
              R"({"charaNo":0,"level":1,"exp":8,"rank":0,"name":"ギルド長","job":0,"skill1":0,"skill2":0,"skill3":0,)"
              R"("sLv1":0,"sLv2":0,"sLv3":0,"weapon":1,"armor":1,"hp":28,"atk":14,"def":9,"spd":9,"tensei":0})");
}

TEST(MemberData, SaveLoadRoundTripUnderMemberKey) {
    MemorySaveStore store;
    const MemberData m = SampleMember();
    SaveMember(store, 4, m);
    ASSERT_TRUE(store.Has("MemberData4"));
    const auto loaded = LoadMember(store, 4);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(MemberToJson(*loaded), MemberToJson(m));

    // An empty slot can be told apart only through LoadMember, which gives no value;
    // LoadMemberOrDefault answers with a constructed record.
    EXPECT_FALSE(LoadMember(store, 5).has_value());
    EXPECT_EQ(LoadMemberOrDefault(store, 5).level, 1);
    EXPECT_EQ(LoadMemberOrDefault(store, 5).name, "");

    DeleteMember(store, 4);
    EXPECT_FALSE(store.Has("MemberData4"));
}

TEST(MemberData, NameWithQuotesAndBrokenUtf8NeverBreaksTheRecord) {
    MemberData m;
    m.name = "Bob \"the\" \\ tall";
    EXPECT_EQ(MemberFromJson(MemberToJson(m)).name, m.name);
    // The byte 0xFF never occurs in valid UTF-8. The test asks only that the readable "name"
    // survives, not what takes the place of the bad byte.
    m.name = std::string("bad\xff") + "name";
    const std::string text = MemberToJson(m);  // must not throw
    EXPECT_EQ(MemberFromJson(text).level, 1);
    EXPECT_NE(MemberFromJson(text).name.find("name"), std::string::npos);
}

TEST(MemberData, DamagedTextGivesConstructedRecordOrKeepsGoodFields) {
    const std::string constructed = MemberToJson(MemberData{});
    for (const char* bad : {"", "not json", "{\"level\":5", "[1,2,3]", "42", "\"text\"", "null"})
        EXPECT_EQ(MemberToJson(MemberFromJson(bad)), constructed) << bad;

    // Wrong-typed and out-of-range values keep the constructed field; good ones are taken.
    const MemberData m = MemberFromJson(
        R"({"charaNo":7,"level":"12","exp":1.5,"rank":3,"name":99,"job":5000000000,"hp":120,"weapon":null,"spd":-3})");
    EXPECT_EQ(m.charaNo, 7);
    EXPECT_EQ(m.level, 1);
    EXPECT_EQ(m.exp, 8);
    EXPECT_EQ(m.rank, 3);
    EXPECT_EQ(m.name, "");
    EXPECT_EQ(m.job, 0);
    EXPECT_EQ(m.hp, 120);
    EXPECT_EQ(m.weapon, 1);
    EXPECT_EQ(m.spd, 0);    // a stat never goes below 0
    EXPECT_EQ(m.armor, 1);  // missing key
}

TEST(MemberData, StoredValueOfWrongTypeLoadsConstructed) {
    MemorySaveStore store;
    // The key exists but holds an integer. Unlike an empty slot, this counts as a stored record,
    // so a value comes back, filled with the constructed fields.
    store.SetInt("MemberData2", 17);
    const auto loaded = LoadMember(store, 2);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(MemberToJson(*loaded), MemberToJson(MemberData{}));
}

TEST(MemberData, NextLevelExpTable) {
    const std::pair<int, int> cases[] = {{0, 0},       {-5, 0},       {1, 8},        {2, 17}, {10, 292}, {50, 102648},
                                         {51, 113939}, {97, 8332717}, {98, 9999999}, {99, 0}, {100, 0}};
    for (auto [level, exp] : cases) EXPECT_EQ(GetNextLevelEXP(level), exp) << level;
    EXPECT_EQ(GetNextLevelEXP(1), MemberData{}.exp);
}

TEST(MemberData, LevelUpDrawsHpAtkDefSpdInOrder) {
    MemberData m = SampleMember();  // warrior, rank S: bonus 3
    m.level = 10;
    ScriptedRandom random;
    // The four draws differ, so a swapped order would show: 410 + 20 = 430, 41 + 12 = 53, 150 + 13
    // = 163 and 60 + 5 = 65. Empty() then proves that no draw was left over.
    random.Ints({20, 12, 13, 5});
    LevelUpGrowth(m, random);
    EXPECT_TRUE(random.Empty());
    EXPECT_EQ(m.level, 11);
    EXPECT_EQ(m.hp, 430);
    EXPECT_EQ(m.atk, 53);
    EXPECT_EQ(m.def, 163);
    EXPECT_EQ(m.spd, 65);
    EXPECT_EQ(m.exp, 4000);  // the caller sets the new level's experience
}

struct GrowthCase {
    int job, rank;
    std::vector<std::pair<int, int>> ranges;  // hp, atk, def, spd
};

TEST(MemberData, LevelUpRangesByJobAndRank) {
    const GrowthCase cases[] = {
        {2, 4, {{19, 23}, {9, 13}, {10, 14}, {4, 8}}},                                               // rank S warrior
        {2, 1, {{16, 20}, {6, 10}, {7, 11}, {1, 5}}},                                                // rank C: no bonus
        {2, 2, {{17, 21}, {7, 11}, {8, 12}, {2, 6}}},                                                // rank B: +1
        {5, 3, {{8, 12}, {10, 14}, {4, 8}, {6, 10}}},                                                // rank A wizard: +2
        {0, 4, {{12, 19}, {6, 13}, {4, 11}, {4, 11}}},                                               // guild master ignores rank
        {1, 0, {{10, 14}, {5, 10}, {4, 9}, {4, 9}}},   {3, 7, {{10, 14}, {4, 8}, {3, 7}, {7, 11}}},  // unknown rank: no bonus
        {4, 2, {{11, 15}, {7, 11}, {5, 9}, {5, 9}}},   {6, 4, {{11, 15}, {9, 13}, {6, 10}, {8, 12}}},
    };
    for (const GrowthCase& c : cases) {
        MemberData m;
        m.job = c.job;
        m.rank = c.rank;
        RangeRecorder random;
        LevelUpGrowth(m, random);
        EXPECT_EQ(random.ranges, c.ranges) << "job " << c.job << " rank " << c.rank;
        EXPECT_EQ(m.level, 2);
        EXPECT_EQ(m.hp, c.ranges[0].first);
    }
}

TEST(MemberData, LevelUpOfUnknownJobOrTopLevel) {
    MemberData m;
    m.job = 7;
    m.hp = 50;
    ScriptedRandom none;
    LevelUpGrowth(m, none);  // any draw would throw
    // An unknown job still gains the level, but no stats. A member at level 99 stays there, also
    // without a draw.
    EXPECT_EQ(m.level, 2);
    EXPECT_EQ(m.hp, 50);

    MemberData top;
    top.level = 99;
    top.job = 1;
    LevelUpGrowth(top, none);
    EXPECT_EQ(top.level, 99);
}

TEST(MemberData, StatsSaturateInsteadOfWrapping) {
    MemberData m;
    m.job = 2;
    // Only 7 below the 32-bit limit, while a warrior gains at least 16 in the range table above,
    // so a plain addition would overflow.
    m.hp = 2'147'483'640;
    RangeRecorder random;
    LevelUpGrowth(m, random);
    EXPECT_EQ(m.hp, 2'147'483'647);
}

TEST(MemberData, StartingStatsByJob) {
    // The rank column is only a filler here; the loop does not copy it into the record.
    const GrowthCase cases[] = {
        {1, 0, {{26, 31}, {12, 16}, {9, 13}, {8, 12}}},  {2, 0, {{30, 35}, {14, 18}, {11, 15}, {7, 11}}},
        {3, 0, {{22, 27}, {10, 14}, {8, 12}, {11, 15}}}, {4, 0, {{22, 27}, {14, 18}, {9, 13}, {8, 12}}},
        {5, 0, {{14, 19}, {16, 20}, {7, 11}, {8, 12}}},  {6, 0, {{18, 23}, {14, 18}, {8, 12}, {9, 13}}},
    };
    for (const GrowthCase& c : cases) {
        MemberData m;
        m.job = c.job;
        RangeRecorder random;
        EXPECT_TRUE(DrawStartingStats(m, random));
        EXPECT_EQ(random.ranges, c.ranges) << "job " << c.job;
        EXPECT_EQ(m.spd, c.ranges[3].first);
    }
    // A constructed record has job 0, the guild master. He has growth ranges for levelling up but
    // draws no starting stats, so the call returns false without touching the random source.
    MemberData master;
    ScriptedRandom none;
    EXPECT_FALSE(DrawStartingStats(master, none));
    EXPECT_FALSE(StartingStatRanges(7).has_value());
}

}  // namespace
