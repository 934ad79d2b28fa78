// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "state/DataStorage.h"
#include "state/JobSkillCatalogue.h"

namespace {

using namespace JobSkillCatalogue;

TEST(JobSkillCatalogue, JobsAndJobSkills) {
    EXPECT_EQ(JobName(0, false), "Guild Master");
    EXPECT_EQ(JobName(6, true), "ガンナー");
    EXPECT_EQ(JobName(7, false), "");
    EXPECT_EQ(JobName(-1, true), "");
    EXPECT_EQ(JobSkillName(2, false), "Shield defense");
    EXPECT_EQ(JobSkillName(5, true), "全体攻撃");
    EXPECT_EQ(JobSkillText(0, false), "Attack with ATK + (Guild member x 5%).");
    EXPECT_EQ(JobSkillText(1, true), "攻撃力150～200%で攻撃する。");
    EXPECT_EQ(JobSkillText(6, true), "ダメージ50%で１～６回攻撃する。");
    EXPECT_EQ(JobSkillText(7, false), "");
}

// A skill number and level with the complete name expected, the level already filled in.
struct SkillNameCase {
    int skill, level;
    const char* en;
    const char* ja;
};

TEST(JobSkillCatalogue, SkillNamesCarryTheLevel) {
    // The form of the level differs by skill: 2 at level 25 ends in "+25%", 7 at level 12 in
    // "(12%)", and 44 at level 2 in a bare "+2", because it counts extra items. Skill 0 ignores
    // its level. The gaps 20, 39, 40 and 46 must give an empty string, not a lone level suffix.
    // The Japanese names use full-width brackets.
    const SkillNameCase cases[] = {
        {0, 30, "None", "なし"},
        {1, 10, "HP +10%", "HP +10%"},
        {2, 25, "ATK +25%", "攻撃力 +25%"},
        {7, 12, "Stun attack (12%)", "スタン攻撃（12%）"},
        {19, 3, "Seed drop (3%)", "種ドロップ（3%）"},
        {20, 5, "", ""},
        {31, 8, "Add damage +8%", "追加ダメージ +8%"},
        {38, 1, "Rare drop (1%)", "レアドロップ（1%）"},
        {39, 5, "", ""},
        {40, 5, "", ""},
        {42, 15, "Twice attack (15%)", "２回攻撃（15%）"},
        {44, 2, "Add drop +2", "追加ドロップ +2"},
        {45, 4, "Full Recovery (4%)", "全回復（4%）"},
        {46, 1, "", ""},
    };
    for (const SkillNameCase& c : cases) {
        EXPECT_EQ(SkillName(c.skill, c.level, false), c.en) << c.skill;
        EXPECT_EQ(SkillName(c.skill, c.level, true), c.ja) << c.skill;
    }
}

TEST(JobSkillCatalogue, SkillTexts) {
    EXPECT_EQ(SkillText(0, false), "");
    EXPECT_EQ(SkillText(1, false), "HP will increase.");
    EXPECT_EQ(SkillText(19, true), "モンスターを倒した時に一定確率で種をドロップする。");
    EXPECT_EQ(SkillText(20, false), "");
    EXPECT_EQ(SkillText(36, true), "HPが０になった時、一定確率でHP１になる。");
    EXPECT_EQ(SkillText(44, false), "When you defeat a monster, the number of items that can be obtained increases.");
    EXPECT_EQ(SkillText(45, true), "攻撃を受けた時、一定確率でHPを全回復する。");
}

TEST(JobSkillCatalogue, EveryNamedSkillHasAText) {
    int skills = 0;
    // The range starts below 0 and ends above the last skill, so IsSkill is also asked about
    // numbers it must refuse.
    for (int no = -5; no < 60; ++no) {
        if (!IsSkill(no)) continue;
        ++skills;
        // Skill 0 counts as a skill and is named "None", but its text is empty.
        if (no != 0) {
            EXPECT_FALSE(SkillText(no, false).empty()) << no;
        }
        if (no != 0) {
            EXPECT_FALSE(SkillText(no, true).empty()) << no;
        }
    }
    // One for skill 0, then groups of 19, 8 and 5, 33 in all. Adding or dropping a skill fails
    // here until the sum is changed too.
    EXPECT_EQ(skills, 1 + 19 + 8 + 5);
}

TEST(JobSkillCatalogue, DataStorageAnswersInItsLanguage) {
    MemorySaveStore store;
    DataStorage data(store);
    data.language = "Japanese";
    EXPECT_EQ(data.GetJobName(3), "盗賊");
    EXPECT_EQ(data.GetSkillName(8, 20), "防御（20%）");
    // A language without its own wording falls back to English.
    data.language = "French";
    EXPECT_EQ(data.GetJobName(3), "Thief");
    EXPECT_EQ(data.GetJobSkillName(4), "Rapid attack");
    EXPECT_EQ(data.GetSkillText(2), "ATK is up.");
}

}  // namespace
