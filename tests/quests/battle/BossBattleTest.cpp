// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "quests/battle/BattleLog.h"
#include "quests/battle/BossBattle.h"
#include "state/MonsterCatalogue.h"
#include "tests/quests/battle/BattleFixture.h"

namespace {

// GoogleTest builds a fresh object for each test, so saved members and queued draws never carry
// over from one test to the next.
class BossBattleTest : public BattleFixture {
protected:
    // The party lists member numbers as used by Put, not positions in the party. Leftover draws
    // mean that the rules asked for fewer numbers than scripted. The check is an EXPECT, so the
    // result still comes back and the caller's log comparison can show where the fight left the
    // script.
    BossBattleResult Fight(int boss, const std::vector<std::int32_t>& party) {
        data.QuestBoss = boss;
        BossBattleResult r = RunBossBattle(data, random, party);
        EXPECT_TRUE(random.Empty()) << random.Left() << " draws left";
        return r;
    }
    // Distinct names let the expected log show whose turn, reward or special move a line belongs
    // to.
    static MemberData Named(const char* name, int job = 0) {
        MemberData m = Hero(job);
        m.name = name;
        return m;
    }
};

// Wolf (250 HP): two members of its speed, each 120 a hit with Weapon break.
class WolfFightTest : public BossBattleTest {
protected:
    // Runs before each test body, so the script is already queued when a test changes the
    // language. The damage of 120 is half the attack less a quarter of the wolf's defence: 254 / 2
    // - 28 / 4 = 127 - 7. Two blows leave the wolf 10 of its 250 HP, so the third one beats it.
    // The members' speed of 60 equals the wolf's, which gives everyone one turn per tick, with the
    // members first.
    void SetUp() override {
        for (int k : {1, 2}) {
            MemberData m = Named(k == 1 ? "Ann" : "Bob", k == 1 ? 0 : 3);
            m.atk = 254;
            m.def = 200;
            m.spd = 60;
            m.skill1 = 16;
            m.sLv1 = 100;
            Put(k, m);
        }
        // Tick 1: Ann hits and breaks the weapon, Bob hits (roll, no second
        // break), the wolf picks Ann and cannot hurt her.
        random.Ints({50, 120, 0, 50, 0, 50, 120, 0, 50, 0, 50, 0});
        // Tick 2: Ann beats the wolf; drops: Ann's roll and one monster draw
        // (slime collectible, with its material draw), Bob steals and draws
        // nothing; Bob's turn strikes nothing; the beaten wolf's row does nothing.
        random.Ints({50, 120, 0, 50, 99, 11, 0, 500, 0, 0, 11, 99, 50, 50});
    }
};

TEST_F(WolfFightTest, BreakOnceAndTheBeatingPaysOnce) {
    const BossBattleResult r = Fight(1, {1, 2});
    const std::string slime = data.GetItemName(31);
    EXPECT_EQ(r.BossLogText,
              "Wolf appeared.\n"
              "Ann's turn!\n120 damage to Wolf.\n<color=aqua>Skill[Weapon break]: Broke the Wolf weapon.\n</color>"
              "Bob's turn!\n120 damage to Wolf.\n"
              "Wolf's turn!\nAnn was not damaged.\n"
              "Ann's turn!\n120 damage to Wolf.\nAnn beat the Wolf.\n"
              "<color=lime>Ann obtained 60 EXPs.\n</color><color=lime>Bob obtained 60 EXPs.\n</color>"
              "<color=aqua>Bob's Special Move[Steal]!!\n</color>"
              "<color=lime>Get a 1 item.[" +
                  slime +
                  "]\n</color><color=lime>Get a 1 Manastone.\n</color>"
                  "Bob's turn!\n"
                  "Defeated all the monsters.\n\n");
    EXPECT_EQ(r.BossResult, 1);
    EXPECT_EQ(r.BossHP, 0);
    EXPECT_EQ(r.BossMaxHP, 250);
    EXPECT_EQ(r.BossEXP, 120);
    EXPECT_EQ(r.BossQuestNo, 1);
    EXPECT_EQ(r.drops.DropItemID, (std::vector<std::int32_t>{31, 201}));
    EXPECT_EQ(r.drops.DropItemCnt, (std::vector<std::int64_t>{1, 1}));
}

// Sweeper at 100 makes every drop skill fire: each kind is drawn for every
// member before the next kind, and the summary lists the items in number order.
TEST_F(BossBattleTest, DropSkillsRunKindByKindOverTheParty) {
    for (int k : {1, 2}) {
        MemberData m = Named(k == 1 ? "Ann" : "Bob");
        m.atk = 514;
        m.spd = 60;
        m.skill1 = 41;
        m.sLv1 = 100;
        Put(k, m);
    }
    random.Ints({50, 250, 0, 50});          // Ann fells the wolf
    random.Ints({99, 11, 99, 99, 11, 99});  // no steal, no monster drop
    random.Ints({0, 10, 0, 20});            // food: Ann 10, Bob 20
    random.Ints({0, 999, 0, 0});            // ore: 16, 21
    random.Ints({0, 999, 0, 0});            // seed: 22, 28
    random.Ints({0, 0, 0, 999, 13});        // rare: 15, 13
    random.Ints({0, 0});                    // manastones
    random.Ints({50, 50});                  // Bob's turn, the wolf's row
    const BossBattleResult r = Fight(1, {1, 2});
    auto item = [&](int no, const char* kind) {
        return "<color=lime>Get a 1 " + std::string(kind) + ".[" + data.GetItemName(no) + "]\n</color>";
    };
    EXPECT_EQ(r.BossLogText,
              "Wolf appeared.\nAnn's turn!\n250 damage to Wolf.\nAnn beat the Wolf.\n"
              "<color=lime>Ann obtained 60 EXPs.\n</color><color=lime>Bob obtained 60 EXPs.\n</color>" +
                  item(13, "item") + item(15, "item") + item(16, "ore") + item(21, "ore") + item(22, "item") + item(28, "item") +
                  "<color=lime>Get a 30 Foods.\n</color><color=lime>Get a 2 Manastones.\n</color>"
                  "Bob's turn!\nDefeated all the monsters.\n\n");
    EXPECT_EQ(r.drops.DropItemID, (std::vector<std::int32_t>{13, 15, 16, 21, 22, 28, 200, 201}));
    EXPECT_EQ(r.drops.DropItemCnt, (std::vector<std::int64_t>{1, 1, 1, 1, 1, 1, 30, 2}));
}

TEST_F(WolfFightTest, JapaneseLog) {
    data.language = "Japanese";
    const BossBattleResult r = Fight(1, {1, 2});
    const std::string slime = data.GetItemName(31);
    EXPECT_EQ(r.BossLogText,
              "ウルフ があらわれた。\n"
              "Annの攻撃！\nウルフに 120 のダメージ！\n<color=aqua>スキル[武器破壊]：ウルフの武器を破壊した。\n</color>"
              "Bobの攻撃！\nウルフに 120 のダメージ！\n"
              "ウルフの攻撃！\nAnnはダメージを受けなかった。\n"
              "Annの攻撃！\nウルフに 120 のダメージ！\nウルフを倒した。\n"
              "<color=lime>Annは 60EXPの経験値をかくとく。\n</color><color=lime>Bobは 60EXPの経験値をかくとく。\n</color>"
              "<color=aqua>Bobの必殺技[盗む]!!\n</color>"
              "<color=lime>[収集品]" +
                  slime +
                  "を1個手に入れた。\n</color><color=lime>[魔石]を1個手に入れた。\n</color>"
                  "Bobの攻撃！\n"
                  "モンスターを全て倒した。\n\n");
}

TEST_F(BossBattleTest, OmegaPicksALoneMemberTwiceBeforeAnyDamage) {
    struct Case {
        int hp;
        std::initializer_list<int> draws;
        const char* log;
    };
    const Case cases[] = {
        {100,
         {50, 0, 0, 99, 50, 0, 50, 50, 0, 50},
         "Omega appeared.\nOmega's turn!\n<color=orange>50 damage to Hero.(50/100)\n</color>"
         "<color=orange>50 damage to Hero.(0/100)\n</color><color=red>Hero was defeated...\n</color>"
         "<color=red>Annihilated...\n\n</color>"},
        // Felled by the first hit: the second pick is skipped.
        {50,
         {50, 0, 0, 99, 50, 0, 50},
         "Omega appeared.\nOmega's turn!\n<color=orange>50 damage to Hero.(0/50)\n</color>"
         "<color=red>Hero was defeated...\n</color><color=red>Annihilated...\n\n</color>"},
    };
    for (const Case& c : cases) {
        MemberData m = Hero();
        m.hp = c.hp;
        m.def = 2000;
        Put(1, m);
        random.Ints(c.draws);
        const BossBattleResult r = Fight(13, {1});
        EXPECT_EQ(r.BossLogText, c.log);
        EXPECT_EQ(r.BossResult, 2);
        EXPECT_EQ(r.BossHP, 27000);
        EXPECT_EQ(r.BossEXP, 0);
    }
}

// How many blows each boss aims at a lone member: the boss (twice as fast)
// attacks twice, then the member fells it with one blow. The member is too
// well armoured to be hurt, so every blow logs one "not damaged" line.
TEST_F(BossBattleTest, TargetsPerBossAttack) {
    struct Case {
        int boss;
        int roll;  // the extra-target draw, -1 when the boss makes none
        int targets;
    };
    const Case cases[] = {
        {1, -1, 1},  {16, -1, 1}, {6, 79, 2},  {6, 80, 1},  {19, 79, 2}, {10, 29, 4}, {10, 30, 3}, {17, 59, 3},
        {17, 60, 2}, {17, 89, 2}, {17, 90, 1}, {13, 79, 3}, {22, 80, 2}, {21, 79, 4}, {23, 80, 3},
    };
    for (const Case& c : cases) {
        const MonsterCatalogue::MonsterStats* boss = MonsterCatalogue::FindStats(c.boss * 10);
        ASSERT_NE(boss, nullptr);
        MemberData m = Hero();
        m.atk = 400000;
        m.def = 100000;
        m.spd = boss->spd / 2;
        Put(1, m);
        // The boss's fixed picks come first (a lone member is index 0 every
        // time), then the extra-target draw, then the extra picks.
        const bool ladder = c.boss == 10 || c.boss == 17;
        const bool pair = c.boss == 13 || c.boss == 22;
        const bool triple = c.boss == 21 || c.boss == 23;
        const int fixed = c.roll < 0 ? 1 : ladder ? 1 : pair ? 2 : triple ? 3 : 1;
        auto attack = [&] {
            random.Ints({50});
            Repeat(0, fixed);
            if (c.roll >= 0) random.Ints({c.roll});
            Repeat(0, c.targets - fixed);
        };
        attack();
        attack();
        const int d = 200000 - boss->def / 4;
        random.Ints({50, d, 0, 50});
        random.Ints({99});
        for (int n = 0; n < c.boss; ++n) random.Ints({c.boss * 10 + 1, 99});
        const BossBattleResult r = Fight(c.boss, {1});
        EXPECT_EQ(Count(r.BossLogText, "Hero was not damaged.\n"), 2 * c.targets) << "boss " << c.boss << " roll " << c.roll;
        EXPECT_EQ(r.BossResult, 1) << "boss " << c.boss;
    }
}

// Omega's two blows on a lone member: a Warrior's shield takes a fresh draw
// for each blow, and a Thief dodges a blow whose hit roll is 85 or more.
TEST_F(BossBattleTest, ShieldDrawsPerBlowAndThievesDodgeMore) {
    struct Case {
        int job;
        int hp;
        std::initializer_list<int> blows;  // damage, hit, critical, (shield) per blow
        const char* log;
    };
    const Case cases[] = {
        {2,
         800,
         {550, 0, 50, 9, 550, 0, 50, 10},
         "<color=aqua>Hero's Special Move[Shield defense]!!\n</color>"
         "<color=orange>275 damage to Hero.(525/800)\n</color>"
         "<color=orange>550 damage to Hero.(0/800)\n</color>"},
        {3, 550, {550, 85, 550, 84, 50}, "Miss.Hero avoided the attack.\n<color=orange>550 damage to Hero.(0/550)\n</color>"},
    };
    for (const Case& c : cases) {
        MemberData m = Hero(c.job);
        m.hp = c.hp;
        m.def = 0;
        m.spd = 200;
        Put(1, m);
        random.Ints({50, 0, 0, 80});
        random.Ints(c.blows);
        const BossBattleResult r = Fight(13, {1});
        EXPECT_EQ(r.BossLogText, std::string("Omega appeared.\nOmega's turn!\n") + c.log +
                                     "<color=red>Hero was defeated...\n</color><color=red>Annihilated...\n\n</color>")
            << "job " << c.job;
    }
}

// The damage is 54600 / 2 = 27300 less 200 for armour. One blow hurts the Phoenix badly enough
// that it spends its own turn on recovering, so that turn draws an action roll but no target.
// After the second blow it attacks as usual because the recovery is used up, and the third blow
// fells it.
TEST_F(BossBattleTest, PhoenixRegeneratesOnceAndFallsOnTheThirdBlow) {
    MemberData m = Hero();
    m.atk = 54600;
    m.def = 4000;
    m.spd = 700;
    Put(1, m);
    random.Ints({50, 27100, 0, 50, 50});
    random.Ints({50, 27100, 0, 50, 50, 0});
    random.Ints({50, 27100, 0, 50, 99});
    for (int k = 0; k < 14; ++k) random.Ints({141, 99});
    random.Ints({50});
    const BossBattleResult r = Fight(14, {1});
    EXPECT_EQ(r.BossLogText,
              "Phoenix appeared.\n"
              "Hero's turn!\n27100 damage to Phoenix.\n"
              "Phoenix's turn!\n<color=lime>Phoenix wore a flame of regeneration!! HP Full Recovery!!\n</color>"
              "Hero's turn!\n27100 damage to Phoenix.\n"
              "Phoenix's turn!\nHero was not damaged.\n"
              "Hero's turn!\n27100 damage to Phoenix.\nHero beat the Phoenix.\n"
              "<color=lime>Hero obtained 1430000 EXPs.\n</color>"
              "Defeated all the monsters.\n\n");
    EXPECT_EQ(r.BossResult, 1);
    EXPECT_EQ(r.BossEXP, 1430000);
    EXPECT_TRUE(r.drops.Empty());
}

// Felled in a tick before its own row comes, the Phoenix rises again and must
// fall a second time: both beatings pay, and the first one's level-up stays.
TEST_F(BossBattleTest, PhoenixBeatenTwicePaysBothBeatings) {
    MemberData m = Hero();
    m.level = 98;
    m.exp = 1;
    m.atk = 62000;
    m.def = 4000;
    m.spd = 700;
    Put(1, m);
    auto noDrops = [&] {
        random.Ints({99});
        for (int k = 0; k < 14; ++k) random.Ints({141, 99});
    };
    random.Ints({50, 30800, 0, 50});
    random.Ints({15, 10, 8, 8});  // growth to level 99
    noDrops();
    random.Ints({50});  // the Phoenix's row: it regenerates
    random.Ints({50, 30800, 0, 50});
    noDrops();
    const BossBattleResult r = Fight(14, {1});
    const std::string beaten =
        "Hero's turn!\n30800 damage to Phoenix.\nHero beat the Phoenix.\n"
        "<color=lime>Hero obtained 1430000 EXPs.\n</color>";
    EXPECT_EQ(r.BossLogText, "Phoenix appeared.\n" + beaten +
                                 "<color=lime>Phoenix wore a flame of regeneration!! HP Full Recovery!!\n</color>" + beaten +
                                 "Defeated all the monsters.\n\n");
    EXPECT_EQ(r.BossResult, 1);
    EXPECT_EQ(r.BossEXP, 2860000);
    EXPECT_TRUE(r.BossLevelup[0]);
    EXPECT_EQ(LoadMemberOrDefault(store, 1).level, 99);
}

// The Vampire has lost 100 HP and drains 500. Its HP stop at the full 36000, yet the log reports
// the whole 500. The drain is logged before the line about the member's defeat.
TEST_F(BossBattleTest, VampireDrainsUpToItsFullHp) {
    MemberData m = Hero();
    m.atk = 750;
    m.def = 1200;
    m.hp = 500;
    m.spd = 750;
    Put(1, m);
    random.Ints({50, 100, 0, 50, 50, 0, 500, 0, 50});
    const BossBattleResult r = Fight(16, {1});
    EXPECT_EQ(r.BossLogText,
              "Vampire appeared.\nHero's turn!\n100 damage to Vampire.\nVampire's turn!\n"
              "<color=orange>500 damage to Hero.(0/500)\n</color><color=lime>Vampire recovered 500 HP!!\n</color>"
              "<color=red>Hero was defeated...\n</color><color=red>Annihilated...\n\n</color>");
    EXPECT_EQ(r.BossHP, 36000);
    EXPECT_EQ(r.BossResult, 2);
}

// With no attack the member's blow needs only the action roll, and the wolf's needs its roll and a
// pick, which makes three draws a tick. The member lasts 100 turns. Without fatigue this fight
// would have no end, since neither side can hurt the other.
TEST_F(BossBattleTest, FatigueAnnihilatesAPartyThatCannotHurtTheBoss) {
    MemberData m = Hero();
    m.atk = 0;
    m.def = 200;
    m.spd = 60;
    Put(1, m);
    for (int t = 0; t < 100; ++t) random.Ints({50, 50, 0});
    const BossBattleResult r = Fight(1, {1});
    EXPECT_EQ(Count(r.BossLogText, "Hero's turn!\nWolf was not damaged.\n"), 100);
    EXPECT_EQ(Count(r.BossLogText, "Hero got tired.\n\n"), 1);
    const std::string end = "Hero collapsed with fatigue...\n\n<color=red>Annihilated...\n\n</color>";
    EXPECT_EQ(r.BossLogText.substr(r.BossLogText.size() - end.size()), end);
    EXPECT_EQ(r.BossResult, 2);
    EXPECT_EQ(r.BossHP, 250);
}

// No draws are queued, so the loss must be decided before the first turn.
TEST_F(BossBattleTest, PartyWithoutARecordLosesAtOnce) {
    const BossBattleResult r = Fight(1, {7, 8});
    EXPECT_EQ(r.BossResult, 2);
    EXPECT_EQ(r.BossLogText, "Wolf appeared.\n<color=red>Annihilated...\n\n</color>");
    // Looking up a member who has no record must not write a default one to the store.
    EXPECT_FALSE(store.Has("MemberData7"));
}

// The boss fight's own lines, word for word in both languages.
TEST(BossLogLines, BothLanguages) {
    struct Case {
        const char* en;
        const char* ja;
        void (*write)(BattleLog&);
    };
    const Case cases[] = {
        {"<color=red>Annihilated...\n\n</color>", "<color=red>全滅した...\n\n</color>", [](BattleLog& l) { l.Annihilated(); }},
        {"<color=lime>Get a 25 Foods.\n</color>", "<color=lime>[食料]を25個手に入れた。\n</color>",
         [](BattleLog& l) { l.BossDrop(200, "Food", 25); }},
        {"<color=lime>Get a 1 Manastone.\n</color>", "<color=lime>[魔石]を1個手に入れた。\n</color>",
         [](BattleLog& l) { l.BossDrop(201, "Manastone", 1); }},
        {"<color=lime>Get a 2 Manastones.\n</color>", "<color=lime>[魔石]を2個手に入れた。\n</color>",
         [](BattleLog& l) { l.BossDrop(201, "Manastone", 2); }},
        {"<color=lime>Get a 1 ore.[Iron]\n</color>", "<color=lime>[鉱石]Ironを1個手に入れた。\n</color>",
         [](BattleLog& l) { l.BossDrop(16, "Iron", 1); }},
        {"<color=lime>Get a 3 ores.[Gold]\n</color>", "<color=lime>[鉱石]Goldを3個手に入れた。\n</color>",
         [](BattleLog& l) { l.BossDrop(21, "Gold", 3); }},
        {"<color=lime>Get a 1 item.[Seed]\n</color>", "<color=lime>[アイテム]Seedを1個手に入れた。\n</color>",
         [](BattleLog& l) { l.BossDrop(29, "Seed", 1); }},
        {"<color=lime>Get a 4 items.[Fang]\n</color>", "<color=lime>[収集品]Fangを4個手に入れた。\n</color>",
         [](BattleLog& l) { l.BossDrop(30, "Fang", 4); }},
        {"<color=lime>Phoenix wore a flame of regeneration!! HP Full Recovery!!\n</color>",
         "<color=lime>Phoenixは再生の炎を纏った！HP全回復！\n</color>", [](BattleLog& l) { l.Regenerated("Phoenix"); }},
        {"<color=lime>Vampire recovered 420 HP!!\n</color>", "<color=lime>VampireはHPが 420回復した！\n</color>",
         [](BattleLog& l) { l.LifeDrain("Vampire", 420); }},
    };
    for (const Case& c : cases) {
        BattleLog en(false), ja(true);
        c.write(en);
        c.write(ja);
        EXPECT_EQ(en.Text(), c.en);
        EXPECT_EQ(ja.Text(), c.ja);
    }
}

}  // namespace
