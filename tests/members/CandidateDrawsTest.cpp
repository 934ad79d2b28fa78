// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "members/bar/CandidateDraws.h"
#include "platform/Random.h"

namespace {

ScriptedRandom Scripted(const std::vector<int>& draws) {
    ScriptedRandom random;
    for (int d : draws) random.Ints({d});
    return random;
}

TEST(CandidateDraws, JobFollowsThePortraitInBlocksOfEight) {
    const std::pair<int, int> cases[] = {{1, 1},  {8, 1},  {9, 2},  {16, 2}, {17, 3}, {24, 3},
                                         {25, 4}, {32, 4}, {33, 5}, {40, 5}, {41, 6}, {48, 6}};
    // This matches (portrait - 1) / 8 + 1 in whole numbers: 8 gives 1, 9 gives 2 and 48 gives 6.
    for (auto [portrait, job] : cases) EXPECT_EQ(JobOfPortrait(portrait), job) << "portrait " << portrait;
}

TEST(CandidateDraws, NameRowFromTheListOfThePortraitsParity) {
    struct Case {
        int charaNo, row;
        bool japanese;
        const char* name;
    };
    const Case cases[] = {
        {17, 1, false, "Russel"},   {18, 1, false, "Luana"},      {18, 120, false, "Shalltear"}, {17, 120, true, "たるぼるど"},
        {3, 28, false, "Edwars"},   {5, 46, false, "Willam"},     {1, 83, false, "Geregere"},    {2, 83, true, "チロル"},
        {4, 119, true, "アルベド"}, {47, 74, true, "ラフェエル"}, {48, 16, false, "Telsche"},    {9, 101, false, "Nicolas"},
    };
    for (const Case& c : cases) {
        ScriptedRandom random = Scripted({c.row});
        EXPECT_EQ(GetCharaName(random, c.charaNo, c.japanese), c.name) << c.charaNo << " row " << c.row;
        EXPECT_TRUE(random.Empty());
    }
}

TEST(CandidateDraws, PriceAtTheRollEdgesOfEachRank) {
    struct Case {
        int rank, roll, price;
    };
    const Case cases[] = {
        {1, 19, 500},  {1, 20, 200},   {1, 49, 200},   {1, 50, 300},   {1, 99, 300},  {2, 0, 1000},
        {2, 20, 500},  {2, 50, 800},   {3, 19, 2000},  {3, 49, 800},   {3, 50, 1000}, {4, 4, 100000},
        {4, 5, 10000}, {4, 34, 10000}, {4, 35, 30000}, {4, 64, 30000}, {4, 65, 5000}, {4, 99, 5000},
    };
    for (const Case& c : cases) {
        ScriptedRandom random = Scripted({c.roll});
        EXPECT_EQ(GetMemberPrice(random, c.rank), c.price) << "rank " << c.rank << " roll " << c.roll;
    }
}

TEST(CandidateDraws, SkillGroupsByRankAndRedrawsOfDuplicates) {
    struct Case {
        int rank, sk1, sk2, sk3;
        std::vector<int> draws;
        int skill;
    };
    const Case cases[] = {
        {1, 0, 0, 0, {49}, 0},  // rank C: an even chance of none
        {1, 0, 0, 0, {50, 9, 31}, 31},
        {1, 0, 0, 0, {99, 10, 19}, 19},
        {2, 0, 0, 0, {9, 35}, 35},
        {3, 0, 0, 0, {9, 38}, 38},
        {3, 0, 0, 0, {10, 1}, 1},
        {0, 0, 0, 0, {9, 33}, 33},  // no rank counts as "up to A"
        {4, 0, 0, 0, {9, 45}, 45},
        {4, 0, 0, 0, {10, 31}, 31},
        {4, 0, 0, 0, {39, 38}, 38},
        {4, 0, 0, 0, {40, 19}, 19},
        {4, 41, 31, 0, {0, 41, 10, 31, 50, 1}, 1},  // each duplicate draws the group anew
        {2, 7, 0, 0, {50, 7, 50, 7, 50, 8}, 8},
    };
    for (const Case& c : cases) {
        ScriptedRandom random = Scripted(c.draws);
        EXPECT_EQ(GetSkill(random, c.rank, c.sk1, c.sk2, c.sk3), c.skill) << "rank " << c.rank;
        EXPECT_TRUE(random.Empty()) << "rank " << c.rank << " left " << random.Left();
    }
}

TEST(CandidateDraws, RankSCandidateDrawByDraw) {
    // Thief portrait 17, male. A duplicate second skill is drawn again.
    ScriptedRandom random = Scripted({1,                         // name row: Russel
                                      9,                         // rank roll: S
                                      0,  41,                    // skill1: rank-S group, 41
                                      0,  41, 10,  31,           // skill2: 41 again, then rare 31
                                      40, 2,                     // skill3: common 2
                                      0,  2,  999, 30, 320, 15,  // levels: tier 1, 5, 2
                                      4,                         // price roll: 100000
                                      25, 12, 9,   15});         // hp atk def spd
    CharaData c;
    c.charaNo = 17;
    NewMemberSet(c, random, false);
    EXPECT_TRUE(random.Empty());
    EXPECT_EQ(CharaToJson(c), R"({"charaNo":17,"rank":4,"name":"Russel","job":3,"skill1":41,"skill2":31,"skill3":2,)"
                              R"("sLv1":2,"sLv2":30,"sLv3":15,"hp":25,"atk":12,"def":9,"spd":15,"price":100000})");
}

TEST(CandidateDraws, RankACandidateWithoutAThirdSkill) {
    // Thief portrait 18, female, in Japanese.
    ScriptedRandom random = Scripted({120, 10, 10, 5, 9, 38, 14, 570, 12, 0, 500, 20, 22, 14, 12, 11});
    CharaData c;
    c.charaNo = 18;
    NewMemberSet(c, random, true);
    EXPECT_TRUE(random.Empty());
    EXPECT_EQ(CharaToJson(c), R"({"charaNo":18,"rank":3,"name":"シャルティア","job":3,"skill1":5,"skill2":38,"skill3":0,)"
                              R"("sLv1":12,"sLv2":1,"sLv3":0,"hp":22,"atk":14,"def":12,"spd":11,"price":800})");
}

TEST(CandidateDraws, RankRollBoundariesAndTheExtraSkillRolls) {
    // Adventurer portrait 1; common skills 14..16 have single-value tiers, so
    // each level is only its tier roll (0: level 1).
    struct Case {
        int rankRoll;
        std::vector<int> skillDraws;
        int rank, skill1, skill2, skill3, price;
    };
    // Rank A ends at 149, B at 409, and C starts at 410. An extra roll of 15 grants one more skill
    // and 14 does not: A rolls for its third, B for its second and C for its first, which must
    // then also pass the roll for none.
    const Case cases[] = {
        {149, {50, 14, 50, 15, 15, 50, 16}, 3, 14, 15, 16, 1000},
        {150, {50, 14, 15, 50, 15}, 2, 14, 15, 0, 800},
        {409, {50, 14, 14}, 2, 14, 0, 0, 800},
        {410, {15, 50, 50, 14}, 1, 14, 0, 0, 300},
        {410, {15, 49}, 1, 0, 0, 0, 300},
        {999, {14}, 1, 0, 0, 0, 300},
    };
    for (const Case& k : cases) {
        std::vector<int> draws{1, k.rankRoll};
        draws.insert(draws.end(), k.skillDraws.begin(), k.skillDraws.end());
        // A level roll is drawn for each of the three skills, present or not, so this tail fits
        // every case; price roll 99 then gives 1000, 800 or 300 by rank.
        draws.insert(draws.end(), {0, 0, 0, 99, 26, 12, 9, 8});
        ScriptedRandom random = Scripted(draws);
        CharaData c;
        c.charaNo = 1;
        NewMemberSet(c, random, false);
        EXPECT_TRUE(random.Empty()) << "rank roll " << k.rankRoll;
        EXPECT_EQ(c.rank, k.rank) << "rank roll " << k.rankRoll;
        EXPECT_EQ(c.skill1, k.skill1) << "rank roll " << k.rankRoll;
        EXPECT_EQ(c.skill2, k.skill2) << "rank roll " << k.rankRoll;
        EXPECT_EQ(c.skill3, k.skill3) << "rank roll " << k.rankRoll;
        EXPECT_EQ(c.sLv1, k.skill1 ? 1 : 0);
        EXPECT_EQ(c.sLv2, k.skill2 ? 1 : 0);
        EXPECT_EQ(c.sLv3, k.skill3 ? 1 : 0);
        EXPECT_EQ(c.price, k.price) << "rank roll " << k.rankRoll;
        EXPECT_EQ(c.job, 1);
        EXPECT_EQ(c.name, "Russel");
        EXPECT_EQ(c.hp, 26);
        EXPECT_EQ(c.spd, 8);
    }
}

}  // namespace
