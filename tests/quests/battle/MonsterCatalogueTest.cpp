// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "quests/battle/MonsterDraw.h"
#include "state/MonsterCatalogue.h"
#include "tests/quests/battle/BattleFixture.h"

namespace {

// One expected catalogue entry. Both names share the row because the stats must not change with
// the language.
struct MonsterRow {
    int monNo;
    const char* en;
    const char* ja;
    int exp, hp, atk, def, spd;
};

class MonsterCatalogueTest : public BattleFixture {};

TEST_F(MonsterCatalogueTest, StatRowsAndNamesInBothLanguages) {
    // The name of 231 ends in a space, which is part of the text that logs show, so it must be
    // matched exactly.
    const MonsterRow rows[] = {
        {10, "Wolf", "ウルフ", 60, 250, 55, 28, 60},
        {11, "Slime", "スライム", 1, 10, 10, 6, 8},
        {90, "Decken", "幽霊船長", 126000, 15000, 900, 700, 500},
        {144, "Griffin", "グリフォン", 1380, 830, 510, 410, 420},
        {161, "Vampire bat", "ファミリア", 2897, 900, 570, 440, 500},
        {214, "Astaroth", "アスタロト", 25855, 1440, 1010, 720, 700},
        {230, "Azrael", "アズラエル", 9999999, 66666, 2200, 2000, 1600},
        {231, "Michael ", "ミカエル", 65664, 2020, 1320, 900, 910},
        {234, "Uriel", "ウリエル", 65877, 2030, 1300, 940, 900},
        {500, "Manastone slime", "魔石スライム", 1, 100, 56, 48, 50},
        {510, "Metallic golem", "金属ゴーレム", 100, 180, 54, 50, 36},
    };
    for (const MonsterRow& row : rows) {
        for (bool ja : {false, true}) {
            data.language = ja ? "Japanese" : "English";
            const Monster m = MonsterData(data).GetMonsterData(row.monNo);
            EXPECT_EQ(m.monNo, row.monNo);
            EXPECT_EQ(m.name, ja ? row.ja : row.en) << row.monNo;
            EXPECT_EQ(m.exp, row.exp) << row.monNo;
            EXPECT_EQ(m.hp, row.hp) << row.monNo;
            EXPECT_EQ(m.atk, row.atk) << row.monNo;
            EXPECT_EQ(m.def, row.def) << row.monNo;
            EXPECT_EQ(m.spd, row.spd) << row.monNo;
        }
    }
}

TEST_F(MonsterCatalogueTest, NumbersWithoutMonsterGiveTheEmptyRecord) {
    // These lie just outside the filled slots: quest 1 has monsters 11 and 12 but no 13, and quest
    // 23 ends at 234. The lookup must answer with zeros and an empty name rather than fail.
    for (int monNo : {0, 13, 24, 235, 520, -5}) {
        const Monster m = MonsterData(data).GetMonsterData(monNo);
        EXPECT_EQ(m.monNo, 0);
        EXPECT_EQ(m.hp + m.atk + m.def + m.spd + m.exp, 0);
        EXPECT_EQ(m.name, "");
    }
    // Names cover more numbers than stats do. 507 and 514 are answered with the names of 500 and
    // 510, and 525 gives question marks although 520 has no stats.
    EXPECT_EQ(data.GetMonsterName(525), "??????????");
    EXPECT_EQ(data.GetMonsterName(507), "Manastone slime");
    EXPECT_EQ(data.GetMonsterName(13), "");
    EXPECT_EQ(data.GetMonsterName(10), "");  // a boss slot has no monster name
    // Boss names are asked for by quest number, not by monster number, so 24 is a quest without a
    // boss and 51 finds the golem.
    EXPECT_EQ(data.GetBossName(24), "");
    data.language = "Japanese";
    EXPECT_EQ(data.GetBossName(51), "金属ゴーレム");
    EXPECT_EQ(data.GetMonsterName(514), "金属ゴーレム");
}

TEST_F(MonsterCatalogueTest, CollectibleNamesForTheQuestBoard) {
    struct Case {
        int dropId;
        const char* name;  // of the item numbered in quest order from 30
    };
    const Case cases[] = {{11, "Apple"},         {12, "Green gummi"},     {22, "Fur"},
                          {31, "Bread"},         {43, "Cheese"},          {71, "Bird feather"},
                          {74, "Wind clothes"},  {81, "Edible mushroom"}, {141, "Flame feather"},
                          {144, "Demon's tail"}, {151, "Heart of dead"},  {234, "God's pants"},
                          {505, "Manastone"},    {523, "??????????"}};
    for (const Case& c : cases) EXPECT_EQ(data.GetDropItemName(c.dropId), c.name) << c.dropId;
    for (int none : {13, 34, 10, 510, 240, 0}) EXPECT_EQ(data.GetDropItemName(none), "") << none;
    data.language = "Japanese";
    EXPECT_EQ(data.GetDropItemName(141), "炎の羽");
    EXPECT_EQ(data.GetDropItemName(505), "魔石");
}

TEST_F(MonsterCatalogueTest, EncounterSlotFromTheFirstDrawThenQuest52PicksTheQuest) {
    struct Case {
        int quest, roll, monNo;
    };
    // Quests 11 to 13 sit at the seams of three tables: rolls 39, 74 and 99 fall in
    // different slots under each of them.
    const Case cases[] = {{1, 69, 11},   {1, 70, 12},   {4, 32, 41},   {4, 33, 42},   {4, 66, 43},   {3, 39, 31},
                          {3, 40, 32},   {11, 99, 113}, {12, 39, 121}, {12, 40, 122}, {12, 74, 122}, {12, 75, 123},
                          {12, 99, 123}, {13, 65, 132}, {13, 99, 133}, {14, 29, 141}, {14, 30, 142}, {19, 80, 194},
                          {23, 74, 233}, {23, 75, 234}, {50, 0, 500},  {51, 99, 510}, {0, 5, 0},     {24, 5, 0}};
    // The roll is consumed even for quests 0 and 24, which have no monsters and give the empty
    // record.
    for (const Case& c : cases) {
        random.Ints({c.roll});
        EXPECT_EQ(GetMonster(data, random, c.quest).monNo, c.monNo) << c.quest << "/" << c.roll;
        EXPECT_TRUE(random.Empty());
    }
    // Quest 52: slot roll first, then the quest among 2..QuestListMax.
    data.QuestListMax = 1;
    // The second draw is one less than the quest: 1 means quest 2, and the slot roll of 99 picks
    // its second monster, 22. With QuestListMax at 1 quest 2 is still available.
    random.Ints({99, 1});
    EXPECT_EQ(GetMonster(data, random, 52).monNo, 22);
    data.QuestListMax = 23;
    random.Ints({0, 1});
    EXPECT_EQ(GetMonster(data, random, 52).monNo, 21);
    // At QuestListMax 23 the highest draw, 22, reaches quest 23, whose first slot is 231.
    random.Ints({0, 22});
    EXPECT_EQ(GetMonster(data, random, 52).monNo, 231);
    // The extra parentheses keep the commas from splitting the macro's arguments. A draw of 0
    // would mean quest 1 and is refused.
    EXPECT_THROW((random.Ints({0, 0}), GetMonster(data, random, 52)), std::logic_error);  // never quest 1
}

TEST_F(MonsterCatalogueTest, DropDecisionDrawsInOrder) {
    struct Case {
        int monNo, rate;
        std::initializer_list<int> draws;
        int item;
    };
    const Case cases[] = {
        {11, 0, {30}, 0},            // a >= rate + 30
        {11, 70, {99, 500, 0}, 31},  // rate 70 always passes
        {11, 0, {29, 49}, 1},        // healing by the monster's range
        {120, 0, {0, 0}, 2},
        {199, 0, {0, 0}, 3},
        {230, 0, {0, 49, 4}, 4},
        {230, 0, {0, 49, 5}, 3},
        {40, 0, {0, 50, 90}, 23},  // ore seeds
        {130, 0, {0, 64, 99}, 27},
        {220, 0, {0, 64, 69}, 25},
        {11, 0, {0, 65, 9}, 12},  // potions
        {11, 0, {0, 66, 54, 11}, 11},
        {11, 0, {0, 67, 55, 14}, 14},
        {73, 0, {0, 68, 19}, 49},  // materials
        {141, 0, {0, 999, 4}, 79},
        {141, 0, {0, 999, 5}, 78},
        {143, 0, {0, 500, 32}, 75},
        {143, 0, {0, 500, 33}, 76},
        {154, 0, {0, 500, 20, 81}, 81},
        {174, 0, {0, 500, 64}, 88},
        {210, 0, {0, 500, 4}, 107},  // boss 210 has a material
        {234, 0, {0, 500, 59}, 113},
        {500, 0, {0, 500, 99}, 201},
        {200, 0, {0, 500, 0}, 0},  // other bosses none in this band
        {510, 0, {0, 500, 0}, 0},
        // c is drawn even when the collectible does not depend on it
        {111, 0, {0, 68, 99}, 62},
        {193, 0, {0, 999, 0}, 97},
        {13, 0, {0, 68, 50}, 0},
    };
    for (const Case& c : cases) {
        random.Ints(c.draws);
        EXPECT_EQ(GetDropItem(random, c.monNo, c.rate), c.item) << c.monNo;
        EXPECT_TRUE(random.Empty()) << c.monNo;
    }
}

}  // namespace
