// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "quests/battle/QuestBattle.h"
#include "tests/quests/battle/BattleFixture.h"

namespace {

// Factors that change nothing: the second adds 0 to the drop chance and the third multiplies
// experience by 1.
constexpr BattleFactors kPlain{1, 0, 1, 1};

class QuestBattleTest : public BattleFixture {
protected:
    // Fights with member 1, so a test must have saved that record with Put first.
    QuestBattleResult Fight(int quest, const BattleFactors& lucky = kPlain) {
        QuestBattleResult r = RunQuestBattle(data, random, 1, quest, lucky);
        EXPECT_TRUE(random.Empty()) << random.Left() << " draws left";
        return r;
    }
    // One slime beaten by the member's first turn: set-up, action roll r,
    // damage 50, hit, no critical, no drop; the slime's row draws its own roll.
    void SlimeEncounter(int r = 50, bool slimeRowComes = true) {
        // The 1 is the number of slimes and the 0 the slot roll, which picks monster 11 on quest
        // 1. The action roll matters for jobs with a special move: a test passes an r that keeps
        // the move from firing. Pass false for slimeRowComes when the member is so much faster
        // that the encounter ends before the slime gets a row.
        random.Ints({1, 0, r, 50, 0, 50, 99});
        if (slimeRowComes) random.Ints({50});
    }
    // The expected log of one such encounter. A single monster carries no letter; only groups are
    // named A, B and so on.
    static std::string SlimeLog(const std::string& name = "Slime") {
        return name + " appeared.\nHero's turn!\n50 damage to " + name + ".\nHero beat the " + name +
               ".\n<color=lime>Hero obtained 1 EXPs.\n</color>Defeated all the monsters.\n\n";
    }
};

TEST_F(QuestBattleTest, TiesGoToTheMemberAndABeatenMonsterSkipsItsTurn) {
    MemberData hero = Hero();
    hero.spd = 8;  // the slimes' speed: every gauge ties
    Put(1, hero);
    // Two slimes; tick 1: member beats A, A's row does nothing, B attacks;
    // tick 2: member beats B, B's row does nothing.
    random.Ints({2, 0, 0, 50, 50, 0, 50, 99, 50, 50, 50, 50, 0, 50, 99, 50});
    // Quest 1 has four encounters: the scripted one with two slimes and these three with one each,
    // which makes the five kills and 5 experience checked below.
    for (int e = 0; e < 3; ++e) SlimeEncounter();
    const QuestBattleResult r = Fight(1);
    EXPECT_EQ(r.log,
              "Slime A appeared.\nSlime B appeared.\n"
              "Hero's turn!\n50 damage to Slime A.\nHero beat the Slime A.\n<color=lime>Hero obtained 1 EXPs.\n</color>"
              "Slime B's turn!\nHero was not damaged.\n"
              "Hero's turn!\n50 damage to Slime B.\nHero beat the Slime B.\n<color=lime>Hero obtained 1 EXPs.\n</color>"
              "Defeated all the monsters.\n\n" +
                  SlimeLog() + SlimeLog() + SlimeLog());
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.kills, 5);
    EXPECT_EQ(r.exp, 5);
    EXPECT_EQ(r.hp, 1000);
    EXPECT_EQ(r.maxHp, 1000);
    EXPECT_FALSE(r.levelUp);
    EXPECT_TRUE(r.drops.Empty());
    EXPECT_FALSE(r.BonusFlg);
}

TEST_F(QuestBattleTest, JapaneseLogOfTheSameFight) {
    data.language = "Japanese";
    MemberData hero = Hero();
    hero.spd = 8;
    Put(1, hero);
    random.Ints({2, 0, 0, 50, 50, 0, 50, 99, 50, 50, 50, 50, 0, 50, 99, 50});
    for (int e = 0; e < 3; ++e) SlimeEncounter();
    const std::string one =
        "スライム があらわれた。\nHeroの攻撃！\nスライムに 50 のダメージ！\nスライムを倒した。\n"
        "<color=lime>Heroは 1EXPの経験値をかくとく。\n</color>モンスターを全て倒した。\n\n";
    EXPECT_EQ(Fight(1).log,
              "スライム A があらわれた。\nスライム B があらわれた。\n"
              "Heroの攻撃！\nスライム Aに 50 のダメージ！\nスライム Aを倒した。\n"
              "<color=lime>Heroは 1EXPの経験値をかくとく。\n</color>"
              "スライム Bの攻撃！\nHeroはダメージを受けなかった。\n"
              "Heroの攻撃！\nスライム Bに 50 のダメージ！\nスライム Bを倒した。\n"
              "<color=lime>Heroは 1EXPの経験値をかくとく。\n</color>"
              "モンスターを全て倒した。\n\n" +
                  one + one + one);
}

TEST_F(QuestBattleTest, TiredAtTenAfterEveryTickThenCollapses) {
    MemberData hero = Hero();
    hero.atk = 0;
    hero.spd = 2;  // the slime acts four times per member turn
    Put(1, hero);
    random.Ints({1, 0});
    // Neither side can hurt the other, so each turn takes just its action roll. One member turn
    // and four slime turns make five draws for each point of stamina.
    Repeat(50, 90 * 5);  // 90 member turns (stamina 90), 360 slime turns
    const QuestBattleResult r = Fight(1);
    // Stamina stays at 10 until the member's next turn, and the line is repeated after each tick
    // in between. One of the four follows the member's own turn and the other three follow slime
    // turns.
    EXPECT_EQ(Count(r.log, "Hero got tired.\n\n"), 4);
    EXPECT_EQ(Count(r.log, "Slime was not damaged.\nHero got tired.\n\n"), 1);
    const std::string end = "Hero's turn!\nSlime was not damaged.\n<color=red>Hero collapsed with fatigue...\n\n</color>";
    EXPECT_EQ(r.log.substr(r.log.size() - end.size()), end);
    EXPECT_FALSE(r.success);
    // A collapse sets the HP to 0 even though no blow ever hurt the member.
    EXPECT_EQ(r.hp, 0);
    EXPECT_EQ(r.kills, 0);
}

TEST_F(QuestBattleTest, WizardAttackAllStrikesEveryLivingMonster) {
    Put(1, Hero(5));  // spd 100: the member moves first
    // One action roll covers the whole sweep. Each slime then takes its own damage, hit, critical
    // and drop draws, so a kill is settled before the next slime is struck.
    random.Ints({3, 0, 0, 0, /*r*/ 0, 60, 0, 50, 99, 61, 5, 50, 99, 62, 7, 50, 99});
    // A failed roll strikes only the first living slime.
    random.Ints({2, 0, 0, /*r*/ 30, 50, 0, 50, 99, /*r*/ 30, 50, 0, 50, 99});
    for (int e = 0; e < 2; ++e) SlimeEncounter(30, false);
    const QuestBattleResult r = Fight(1);
    EXPECT_EQ(Count(r.log, "Special Move[Attack all]"), 1);
    EXPECT_EQ(r.log.substr(0, r.log.find("Defeated all")),
              "Slime A appeared.\nSlime B appeared.\nSlime C appeared.\nHero's turn!\n"
              "<color=aqua>Hero's Special Move[Attack all]!!\n</color>"
              "60 damage to Slime A.\nHero beat the Slime A.\n<color=lime>Hero obtained 1 EXPs.\n</color>"
              "61 damage to Slime B.\nHero beat the Slime B.\n<color=lime>Hero obtained 1 EXPs.\n</color>"
              "62 damage to Slime C.\nHero beat the Slime C.\n<color=lime>Hero obtained 1 EXPs.\n</color>");
    // Three slimes fall to the sweep, two to single blows in the second encounter, and one in each
    // of the last two.
    EXPECT_EQ(r.kills, 7);
}

TEST_F(QuestBattleTest, GunnerKeepsFiringIntoABeatenMonsterAndBeatsItOnce) {
    Put(1, Hero(6));
    // The damage is drawn once, as 50, and each shot deals half of it. The slime has 10 HP and
    // dies from the first 25, but all six shots are drawn and logged. The kill, its experience and
    // its single drop roll come after the last shot.
    random.Ints({1, 0, /*r*/ 0, 50, /*hits*/ 6, 50, 50, 50, 50, 50, 50, 99});
    // A roll of 99 keeps the special move from firing, so the remaining slimes take one ordinary
    // blow each.
    for (int e = 0; e < 3; ++e) SlimeEncounter(99, false);
    const QuestBattleResult r = Fight(1);
    std::string six;
    for (int k = 0; k < 6; ++k) six += "25 damage to Slime.\n";
    EXPECT_EQ(r.log.substr(0, r.log.find("Defeated all")),
              "Slime appeared.\nHero's turn!\n<color=aqua>Hero's Special Move[Fire attack]!!\n</color>" + six +
                  "Hero beat the Slime.\n<color=lime>Hero obtained 1 EXPs.\n</color>");
    EXPECT_EQ(Count(r.log, "Hero beat the Slime."), 4);
    EXPECT_EQ(r.kills, 4);
}

TEST_F(QuestBattleTest, LevelUpIsSavedAtOnceAndReported) {
    MemberData hero = Hero();
    hero.level = 1;
    hero.exp = 1;
    Put(1, hero);
    // Experience counts down to the next level: the first slime's 1 point uses up the missing 1.
    // The growth draws come between that reward and the drop roll, and the second of them is added
    // to attack, 100 + 6 = 106.
    random.Ints({1, 0, 50, 50, 0, 50, /*growth*/ 12, 6, 4, 4, 99});
    for (int e = 0; e < 3; ++e) SlimeEncounter(50, false);
    const QuestBattleResult r = Fight(1);
    EXPECT_EQ(Count(r.log, "<color=yellow>Hero is level up.\n</color>"), 1);
    EXPECT_TRUE(r.levelUp);
    const MemberData saved = *LoadMember(store, 1);
    EXPECT_EQ(saved.level, 2);
    // Level 3 is 17 points away, and the three later slimes have already taken off one each.
    EXPECT_EQ(saved.exp, 17 - 3);
    EXPECT_EQ(saved.atk, 106);
    EXPECT_EQ(r.member.level, 2);
    EXPECT_EQ(r.maxHp, 1000);  // HP stay as the quest began
}

TEST_F(QuestBattleTest, DayFactorsMultiplyExperienceAndDropsOnRegularQuests) {
    MemberData hero = Hero();
    hero.skill1 = 44;  // Add drop +2
    hero.sLv1 = 2;
    Put(1, hero);
    // Drop roll 59 passes only with the day's +30; b 500 gives the slime's collectible.
    random.Ints({1, 0, 50, 50, 0, 50, 59, 500, 0});
    for (int e = 0; e < 3; ++e) SlimeEncounter(50, false);
    const QuestBattleResult r = Fight(1, {2, 30, 3, 2});
    EXPECT_EQ(Count(r.log, "<color=lime>Hero obtained 3 EXPs.\n</color>"), 4);
    EXPECT_EQ(r.exp, 12);
    // One collectible plus the skill's two extra ones.
    EXPECT_EQ(r.drops.Count(31), 3);
    EXPECT_EQ(Count(r.log, "<color=lime>Get a 3 items.[" + data.GetItemName(31) + "]\n</color>"), 1);
}

TEST_F(QuestBattleTest, ManastoneQuestSucceedsWhenFallenAfterAKill) {
    MemberData hero = Hero();
    hero.hp = 5;
    hero.atk = 300;
    hero.def = 112;
    hero.spd = 50;
    Put(1, hero);
    // The opening 13 is drawn once for the quest; the second encounter starts directly with its
    // group size and slot roll. At speed 50 the member ties with the first slime and so moves
    // first, but the Lv2 slime is faster and strikes before the member can act.
    random.Ints({13, 1, 0, 50, 130, 0, 50, 99, /*manastone*/ 10, 50});
    random.Ints({1, 0, 50, 5, 0, 50});  // the grown slime strikes first
    const QuestBattleResult r = Fight(50);
    EXPECT_EQ(r.log,
              "Manastone slime(Lv1) appeared.\nHero's turn!\n130 damage to Manastone slime(Lv1).\n"
              "Hero beat the Manastone slime(Lv1).\n<color=lime>Hero obtained 1 EXPs.\n</color>"
              "<color=lime>Get a 1 Manastone.\n</color>Defeated all the monsters.\n\n"
              "Manastone slime(Lv2) appeared.\nManastone slime(Lv2)'s turn!\n"
              "<color=orange>5 damage to Hero.(0/5)\n</color><color=red>Hero was defeated...\n</color>");
    // On this quest one kill is enough: the member falls in the second encounter, still succeeds
    // and keeps the manastone.
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.hp, 0);
    EXPECT_EQ(r.kills, 1);
    EXPECT_EQ(r.drops.Count(201), 1);
    EXPECT_TRUE(r.BonusFlg);
}

TEST_F(QuestBattleTest, ManastoneQuestFailsWithoutAKill) {
    MemberData hero = Hero();
    hero.hp = 5;
    hero.def = 0;
    hero.spd = 1;
    Put(1, hero);
    random.Ints({13, 1, 0, 50, 25, 0, 50});
    const QuestBattleResult r = Fight(50);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.kills, 0);
    // Failing here logs no line about lost items, unlike the golem quest below.
    EXPECT_EQ(Count(r.log, "Lost picked up items"), 0);
}

TEST_F(QuestBattleTest, MetallicGolemPaysByTheMembersLevel) {
    struct Case {
        int level, exp;
    };
    for (const Case c : {Case{2, 10}, Case{3, 1}}) {
        MemberData hero = Hero();
        hero.level = c.level;
        hero.exp = 1000;
        hero.hp = 10;
        Put(1, hero);
        // Golem: hp 6, atk 80, def 60, spd 75. Beaten in the first encounter;
        // in the second the member misses and the golem fells the member.
        random.Ints({13, 1, 0}).Reals({0.6f, 0.8f, 0.6f, 0.75f}).Ints({50, 35, 0, 50, 99});
        random.Ints({1, 0}).Reals({0.6f, 0.8f, 0.6f, 0.75f}).Ints({50, 35, 99, 50, 13, 0, 50});
        const QuestBattleResult r = Fight(51);
        const std::string golem = "Metallic golem(Lv" + std::to_string(c.level) + ")";
        EXPECT_EQ(Count(r.log, "<color=lime>Hero obtained " + std::to_string(c.exp) + " EXPs.\n</color>"), 1);
        EXPECT_EQ(Count(r.log, "Miss." + golem + " avoided the attack.\n"), 1);
        EXPECT_EQ(Count(r.log, "<color=red>Lost picked up items.\n</color>"), 1);
        EXPECT_EQ(r.exp, c.exp);
        // Experience from the first golem was saved when it fell and survives the failed quest.
        // Unlike on the manastone quest, an earlier kill does not turn the defeat into a success.
        EXPECT_EQ(LoadMember(store, 1)->exp, 1000 - c.exp);
        EXPECT_FALSE(r.success);
    }
}

TEST_F(QuestBattleTest, MissingRecordFailsWithoutAFight) {
    // Calls the battle directly because Fight always uses member 1. Nothing is drawn or logged,
    // and no default record may be created.
    const QuestBattleResult r = RunQuestBattle(data, random, 9, 3, kPlain);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.hp, 0);
    EXPECT_EQ(r.log, "");
    EXPECT_FALSE(store.Has("MemberData9"));
}

TEST_F(QuestBattleTest, EncounterCountFollowsTheQuest) {
    struct Case {
        int quest;
        const char* monster;
        int encounters, atk, spd, damage;
    };
    // The members are strong and fast enough to win each encounter with one blow before the
    // monster moves. For quest 23 the damage is 6000 / 2 - 900 / 4 = 2775, above Michael's 2020
    // HP.
    const Case cases[] = {{3, "Gnome", 5, 400, 100, 190}, {23, "Michael ", 11, 6000, 1000, 2775}};
    for (const Case& c : cases) {
        MemberData hero = Hero();
        hero.atk = c.atk;
        hero.spd = c.spd;
        Put(1, hero);
        for (int e = 0; e < c.encounters; ++e) random.Ints({1, 0, 50, c.damage, 0, 50, 99});
        const QuestBattleResult r = Fight(c.quest);
        EXPECT_EQ(Count(r.log, std::string(c.monster) + " appeared.\n"), c.encounters);
        EXPECT_EQ(r.kills, c.encounters);
    }
}

TEST_F(QuestBattleTest, ThiefStealsOnTheKillingTurnsRoll) {
    Put(1, Hero(3));
    // r 0 < 5: Steal draws a drop at rate 70 (99 passes, b 500: the slime's
    // collectible, its draw c still made), then the monster's own drop misses.
    random.Ints({1, 0, 0, 50, 0, 50, 99, 500, 0, 99});
    for (int e = 0; e < 3; ++e) SlimeEncounter(50, false);
    const QuestBattleResult r = Fight(1);
    EXPECT_EQ(r.log.substr(0, r.log.find("Defeated all")),
              "Slime appeared.\nHero's turn!\n50 damage to Slime.\nHero beat the Slime.\n"
              "<color=lime>Hero obtained 1 EXPs.\n</color><color=aqua>Hero's Special Move[Steal]!!\n</color>"
              "<color=lime>Get a 1 item.[" +
                  data.GetItemName(31) + "]\n</color>");
    EXPECT_EQ(r.drops.Count(31), 1);
}

TEST_F(QuestBattleTest, StaminaSpentOnTheClearingTickStillWearsTheMemberOutNextEncounter) {
    MemberData hero = Hero();
    hero.spd = 8;  // ties with the slime: one member turn and one slime turn per tick
    Put(1, hero);
    random.Ints({1, 0});
    for (int t = 0; t < 89; ++t) random.Ints({50, 50, 99, 50});  // misses; the slime cannot hurt
    random.Ints({50, 50, 0, 50, 99, 50});                        // the 90th turn beats it: stamina 0, no fatigue check
    // Next encounter: neither side can hurt the other.
    random.Ints({1, 0, 50, 50, 99, 50});
    const QuestBattleResult r = Fight(1);
    const std::string end =
        "Defeated all the monsters.\n\nSlime appeared.\nHero's turn!\nMiss.Slime avoided the attack.\n"
        "Slime's turn!\nHero was not damaged.\n<color=red>Hero collapsed with fatigue...\n\n</color>";
    ASSERT_GE(r.log.size(), end.size());
    EXPECT_EQ(r.log.substr(r.log.size() - end.size()), end);
    EXPECT_EQ(r.kills, 1);
    EXPECT_FALSE(r.success);
}

// A member with speed 0 never gets a turn and so never spends stamina, which is what normally ends
// a fight that nobody can win. The three queued draws show that the collapse comes after the
// slime's first turn.
TEST_F(QuestBattleTest, MemberWithoutSpeedCollapsesInsteadOfWaitingForever) {
    MemberData hero = Hero();
    hero.spd = 0;
    Put(1, hero);
    random.Ints({1, 0, 50});  // only the slime moves
    const QuestBattleResult r = Fight(1);
    EXPECT_EQ(r.log,
              "Slime appeared.\nSlime's turn!\nHero was not damaged.\n"
              "<color=red>Hero collapsed with fatigue...\n\n</color>");
    EXPECT_FALSE(r.success);
}

}  // namespace
