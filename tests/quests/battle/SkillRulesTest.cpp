// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "quests/battle/BattleContext.h"
#include "quests/battle/BattleLog.h"
#include "quests/battle/BattleMember.h"
#include "quests/battle/DropSkills.h"
#include "quests/battle/MemberDefence.h"
#include "quests/battle/MemberLevelUp.h"
#include "quests/battle/MemberTurn.h"
#include "tests/quests/battle/BattleFixture.h"

namespace {

// Supplies an English log and a context for a fight without a boss. Tests that need Japanese text,
// a boss or a different last argument build their own context beside this one.
class SkillRulesTest : public BattleFixture {
protected:
    BattleLog log{false};
    // Must stay below log: members are initialised in declaration order, and the context is built
    // from the log. Draws scripted later on random still reach the rules through this context.
    BattleContext ctx{data, random, log, false, 1};

    // Saves the record as member 1 and loads it back, so the battle state starts from what the
    // store holds. Each call overwrites the previous member 1.
    BattleMember Member(const MemberData& rec) {
        Put(1, rec);
        return BattleMember::Load(store, 1, 90);
    }
};

TEST_F(SkillRulesTest, LevelsFromThirtyExperienceAtLevelOne) {
    MemberData m = MakeGuildMaster("Hero");  // level 1, 8 to go
    Put(1, m);
    // Two levels of guild-master growth: hp, atk, def, spd each.
    random.Ints({12, 6, 4, 4, 19, 13, 11, 11});
    // Experience counts down to the next level. Of the 30 points, 8 finish level 1 and 17 finish
    // level 2, leaving 5 to come off the 32 that level 3 needs. The first four draws are the
    // growth for level 2, the last four the growth for level 3.
    EXPECT_TRUE(MLevelUp(store, random, 1, 30));
    const MemberData after = *LoadMember(store, 1);
    EXPECT_EQ(after.level, 3);
    EXPECT_EQ(after.exp, 27);  // 32 needed, 5 carried over
    EXPECT_EQ(after.hp, 28 + 12 + 19);
    EXPECT_EQ(after.spd, 9 + 4 + 11);
    EXPECT_TRUE(random.Empty());
}

TEST_F(SkillRulesTest, ExperienceShortOfALevelOrAtTheTopOnlyCountsDown) {
    MemberData m = MakeGuildMaster("Hero");
    Put(1, m);
    EXPECT_FALSE(MLevelUp(store, random, 1, 7));
    EXPECT_EQ(LoadMember(store, 1)->exp, 1);
    m.level = 99;
    m.exp = 0;
    Put(1, m);
    // The amount does not fit in 32 bits, so the parameter has to be 64-bit. At level 99 the
    // points are dropped: the countdown stays at 0 rather than going negative.
    EXPECT_FALSE(MLevelUp(store, random, 1, 5'000'000'000LL));
    EXPECT_EQ(LoadMember(store, 1)->level, 99);
    EXPECT_EQ(LoadMember(store, 1)->exp, 0);
}

TEST_F(SkillRulesTest, HealingItemByMissingHp) {
    struct Case {
        std::int64_t missing;
        std::vector<int> held;  // items 1..5
        int item;
    };
    const Case cases[] = {
        {99, {1, 1, 1, 1, 1}, 1},   {99, {0, 0, 0, 0, 1}, 5},   {100, {1, 1, 1, 1, 1}, 2},  {150, {1, 0, 0, 0, 0}, 1},
        {299, {0, 0, 0, 0, 1}, 5},  {300, {1, 1, 0, 0, 0}, 2},  {599, {1, 0, 1, 0, 0}, 3},  {600, {1, 1, 1, 0, 0}, 3},
        {1199, {0, 0, 0, 1, 1}, 4}, {1200, {1, 1, 1, 1, 1}, 5}, {5000, {0, 0, 1, 1, 0}, 4}, {5000, {1, 0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> items(ItemCatalogue::kItemCount, 0);
        for (int k = 0; k < 5; ++k) items[k + 1] = c.held[k];
        EXPECT_EQ(PickHealingItem(c.missing, items), c.item) << c.missing;
    }
}

TEST_F(SkillRulesTest, LowHpUsesTheItemInStockAndEndsTheTurn) {
    MemberData rec = Hero();
    rec.hp = 208;
    BattleMember m = Member(rec);
    m.hp = 58;  // 28 %, 150 missing
    data.ItemList[1] = 2;
    MemberTurn turn(ctx, m);
    // With 150 missing and item 1 in stock, a single item restores 100 HP, 58 to 158. The true
    // result means the turn is spent on healing, and itemUses is what remains of the member's
    // allowance.
    EXPECT_TRUE(turn.UseHealingItem());
    EXPECT_EQ(m.hp, 158);
    EXPECT_EQ(m.itemUses, 2);
    EXPECT_EQ(data.ItemList[1], 1);
    EXPECT_EQ(log.Text(), "<color=aqua>Hero used a " + data.GetItemName(1) + ".(158/208)\n</color>");
    m.hp = 10;
    // An allowance of 0 blocks healing even at 10 HP with an item in stock, and the stock is left
    // untouched.
    m.itemUses = 0;
    EXPECT_FALSE(turn.UseHealingItem());
    EXPECT_EQ(data.ItemList[1], 1);
}

TEST_F(SkillRulesTest, HealingLineInJapanese) {
    data.language = "Japanese";
    BattleLog ja(true);
    BattleContext jctx{data, random, ja, false, 1};
    MemberData rec = Hero();
    rec.hp = 1000;
    BattleMember m = Member(rec);
    m.hp = 100;
    data.ItemList[5] = 1;
    // Item 5 is taken for 900 missing HP and the member ends exactly at the maximum. The log's
    // language comes from its constructor flag, separately from data.language.
    EXPECT_TRUE(MemberTurn(jctx, m).UseHealingItem());
    EXPECT_EQ(m.hp, 1000);
    EXPECT_EQ(ja.Text(), "<color=aqua>Heroは [アイテム]" + data.GetItemName(5) + " を使った！(1000/1000)\n</color>");
}

TEST_F(SkillRulesTest, StrengthLastsItsTurnsAndExpiresWithoutBonus) {
    MemberData rec = Hero();
    rec.skill1 = 11;
    rec.sLv1 = 50;
    BattleMember m = Member(rec);
    MemberTurn turn(ctx, m);
    // A percentage roll succeeds when it is below the skill level: 49 passes at level 50, while
    // the 50 scripted further down fails. The second number is the duration.
    random.Ints({49, 3});  // rolled, 3 turns
    // Strength adds 30 %, so 100 becomes 130. The counter is set to 3 on this call and drops to 2
    // and then 1 on the next two. The action roll of 99 keeps special moves out of the result.
    EXPECT_EQ(turn.StartAttack(100, 99).value, 130);
    EXPECT_EQ(turn.StartAttack(100, 99).value, 130);
    EXPECT_EQ(turn.StartAttack(100, 99).value, 130);
    EXPECT_EQ(turn.StartAttack(100, 99).value, 100);  // the counter was at 1
    random.Ints({50});
    EXPECT_EQ(turn.StartAttack(100, 99).value, 100);  // rolled again, missed
    EXPECT_TRUE(random.Empty());
    EXPECT_EQ(log.Text(),
              "<color=aqua>Skill[Strength]: ATK is up for a certain time.\n</color>"
              "[Strength] effect has expired.\n");
}

TEST_F(SkillRulesTest, HasteExpiresToTheSpeedOfTheCurrentRecord) {
    MemberData rec = Hero();
    rec.skill2 = 13;
    rec.sLv2 = 20;
    rec.skill3 = 4;
    rec.sLv3 = 10;
    BattleMember m = Member(rec);
    // Skill 4 at level 10 is a standing bonus: 100 plus 10 % is 110 before any Haste.
    EXPECT_EQ(m.speed, 110);
    MemberTurn turn(ctx, m);
    random.Ints({0, 2});
    turn.StartAttack(100, 99);
    // Haste multiplies the speed that already includes the standing bonus: 110 x 1.3 = 143.
    EXPECT_EQ(m.speed, 143);
    // A level-up in between: the battle's record grows and drops the bonus.
    m.rec.spd = 200;
    m.speed = m.BaseSpeed();
    turn.StartAttack(100, 99);
    EXPECT_EQ(m.haste, 1);
    turn.StartAttack(100, 99);
    EXPECT_EQ(m.haste, 0);
    // Expiry works the speed out again from the record as it is now, 200 plus 10 %. Restoring a
    // value saved when Haste began would bring back 110 and lose the growth.
    EXPECT_EQ(m.speed, 220);
    EXPECT_EQ(Count(log.Text(), "[Haste] effect has expired.\n"), 1);
}

TEST_F(SkillRulesTest, SpecialMovesRaiseTheAttackOnTheActionRoll) {
    data.Guild_Member_State.assign(10, 0);
    BattleContext big{data, random, log, false, 10};
    BattleMember master = Member(Hero(0));
    // The second argument is the action roll, and a guild master's special move needs it below 5.
    // The bonus 50.5 is cut to 50, hence 151.
    EXPECT_EQ(MemberTurn(big, master).StartAttack(101, 4).value, 151);  // + 101 x 10 / 20
    EXPECT_EQ(MemberTurn(big, master).StartAttack(101, 5).value, 101);
    BattleMember adventurer = Member(Hero(1));
    // The adventurer's factor is itself a draw: 101 x 1.75 = 176.75, cut to 176.
    random.Reals({1.75f});
    EXPECT_EQ(MemberTurn(ctx, adventurer).StartAttack(101, 0).value, 176);
    BattleMember wizard = Member(Hero(5));
    // The wizard's move triggers below 30 and adds 30 %: 131.3 becomes 131. It also sets
    // attackAll, which the roll of 30 leaves unset.
    const TurnAttack all = MemberTurn(ctx, wizard).StartAttack(101, 29);
    EXPECT_TRUE(all.attackAll);
    EXPECT_EQ(all.value, 131);
    EXPECT_FALSE(MemberTurn(ctx, wizard).StartAttack(101, 30).attackAll);
    EXPECT_EQ(log.Text(),
              "<color=aqua>Hero's Special Move[Total attack]!!\n</color>"
              "<color=aqua>Hero's Special Move[Bang attack]!!\n</color>"
              "<color=aqua>Hero's Special Move[Attack all]!!\n</color>");
}

TEST_F(SkillRulesTest, DefenseShutsOutAbsoluteDefense) {
    MemberData rec = Hero();
    rec.def = 0;
    rec.skill1 = 8;
    rec.sLv1 = 1;
    rec.skill2 = 43;
    rec.sLv2 = 100;
    BattleMember m = Member(rec);
    // d = 100, s = 8: damage, hit, critical, Defense roll; no roll for 43.
    random.Ints({100, 0, 50, 99});
    // The Defense roll of 99 fails at level 1, so the full 100 lands. Absolute defense would pass
    // at level 100, but merely holding Defense keeps it from being tried.
    EXPECT_FALSE(MemberDefence(ctx, m).TakeAttack(100, 50, nullptr));
    EXPECT_TRUE(random.Empty());
    EXPECT_EQ(m.hp, 900);

    // At level 0 Defense counts as not held. The same fourth draw, 99, now goes to Absolute
    // defense, passes at level 100 and cancels the damage.
    rec.sLv1 = 0;
    BattleMember n = Member(rec);
    random.Ints({100, 0, 50, 99});
    EXPECT_FALSE(MemberDefence(ctx, n).TakeAttack(100, 50, nullptr));
    EXPECT_EQ(n.hp, 1000);
    EXPECT_EQ(Count(log.Text(), "Skill[Absolute defense]: Not damaged.\n"), 1);
}

TEST_F(SkillRulesTest, ShieldHalvesAndSkipsTheOtherDefences) {
    MemberData rec = Hero(2);
    rec.def = 0;
    rec.skill1 = 8;
    rec.sLv1 = 100;
    BattleMember m = Member(rec);
    random.Ints({101, 0, 0});  // damage, hit, critical (x3)
    // An action roll of 9 raises the shield. The critical is applied before the halving: 101 x 3 =
    // 303, halved to 151; halving first would give 150. Defense at level 100 could not fail, yet
    // it gets no roll and writes no line.
    MemberDefence(ctx, m).TakeAttack(100, 9, nullptr);
    EXPECT_EQ(m.hp, 1000 - 151);
    EXPECT_EQ(log.Text(),
              "<color=yellow>Critical Hit!!\n</color>"
              "<color=aqua>Hero's Special Move[Shield defense]!!\n</color>"
              "<color=orange>151 damage to Hero.(849/1000)\n</color>");
}

TEST_F(SkillRulesTest, HealingSkillsAfterTheBlow) {
    MemberData rec = Hero();
    rec.def = 0;
    rec.skill1 = 36;
    rec.sLv1 = 10;
    rec.skill2 = 35;
    rec.sLv2 = 10;
    rec.skill3 = 45;
    rec.sLv3 = 10;
    BattleMember m = Member(rec);
    m.hp = 50;
    random.Ints({100, 0, 50, 9});  // felled, Indomitable soul holds
    EXPECT_FALSE(MemberDefence(ctx, m).TakeAttack(100, 50, nullptr));
    EXPECT_EQ(m.hp, 1);
    random.Ints({100, 99, 9, 9});  // a miss: no healing skills
    MemberDefence(ctx, m).TakeAttack(100, 50, nullptr);
    EXPECT_EQ(m.hp, 1);
    EXPECT_FALSE(random.Empty());
    random = ScriptedRandom{};
    m.hp = 500;
    random.Ints({100, 0, 50, 9, 9});  // First Aid then Full Recovery
    MemberDefence(ctx, m).TakeAttack(100, 50, nullptr);
    EXPECT_EQ(m.hp, 1000);
    EXPECT_EQ(Count(log.Text(), "<color=aqua>Skill[First Aid]: Hero HP has recovered 100.(500/1000)\n</color>"), 1);
    EXPECT_EQ(Count(log.Text(), "<color=aqua>Skill[Indomitable soul]: activation.(1/1000)\n</color>"), 1);
    EXPECT_EQ(Count(log.Text(), "<color=aqua>Skill[Full Recovery]: The HP of Hero recovered completely.(1000/1000)\n</color>"),
              1);
}

// Zero defence lets the scripted damage land in full, and the round attack and speed make the
// break factors easy to read off.
Monster Dummy() {
    Monster m;
    m.monNo = 11;
    m.name = "Dummy";
    m.hp = 1000;
    m.atk = 100;
    m.def = 0;
    m.spd = 80;
    return m;
}

TEST_F(SkillRulesTest, TwiceAttackLogsBeforeTheHitAndAddDamageComesOnce) {
    MemberData rec = Hero();
    rec.skill1 = 42;
    rec.sLv1 = 100;
    rec.skill2 = 31;
    rec.sLv2 = 50;
    BattleMember m = Member(rec);
    Monster target = Dummy();
    std::int64_t gauge = 0;
    BreakFlags breaks;
    random.Ints({50, 0, 50, 0});  // damage, hit, critical, twice
    // The last two arguments are the attack value and the action roll. The drawn 50 is dealt twice
    // from one set of rolls, while Add damage gives 50 % of 50 a single time: 1000 - 125 = 875.
    // The skill's line must come before the first damage line.
    EXPECT_TRUE(MemberTurn(ctx, m).Strike(target, gauge, breaks, 50, 50));
    EXPECT_EQ(target.hp, 1000 - 50 - 50 - 25);
    EXPECT_EQ(log.Text(),
              "<color=aqua>Skill[Twice attack]: Twice attack to Dummy.\n</color>50 damage to Dummy.\n"
              "50 damage to Dummy.\n<color=aqua>Skill[Add damage]: 25 add damage to Dummy.\n</color>");
}

TEST_F(SkillRulesTest, RapidAttackDealsTheFirstDrawTwiceWithoutRolls) {
    MemberData rec = Hero(4);
    rec.skill1 = 31;
    rec.sLv1 = 10;
    BattleMember m = Member(rec);
    Monster target = Dummy();
    std::int64_t gauge = 0;
    BreakFlags breaks;
    random.Ints({50});
    // An action roll of 9 starts the rapid attack, which needs just the damage draw. Unlike Twice
    // attack, each blow carries its own Add damage of 10 %, so 2 x (50 + 5) = 110 comes off.
    EXPECT_TRUE(MemberTurn(ctx, m).Strike(target, gauge, breaks, 50, 9));
    EXPECT_EQ(target.hp, 890);
    EXPECT_EQ(log.Text(),
              "<color=aqua>Hero's Special Move[Rapid attack]!!\n</color>"
              "50 damage to Dummy.\n<color=aqua>Skill[Add damage]: 5 add damage to Dummy.\n</color>"
              "50 damage to Dummy.\n<color=aqua>Skill[Add damage]: 5 add damage to Dummy.\n</color>");
}

TEST_F(SkillRulesTest, StunAndBreaksOnceEachByTheFightsFactor) {
    struct Case {
        bool boss;
        int atk, spd;
    };
    // Breaks scale the monster's attack of 100 and speed of 80 by 0.7 in a normal fight and by 0.8
    // against a boss, giving 70 and 56 or 80 and 64.
    for (const Case c : {Case{false, 70, 56}, Case{true, 80, 64}}) {
        BattleLog caseLog(false);
        BattleContext cctx{data, random, caseLog, c.boss, 1};
        MemberData rec = Hero();
        rec.skill1 = 7;
        rec.sLv1 = 99;
        rec.skill2 = 16;
        rec.sLv2 = 100;
        rec.skill3 = 18;
        rec.sLv3 = 100;
        BattleMember m = Member(rec);
        Monster target = Dummy();
        std::int64_t gauge = 500;
        // Shared by both strikes, these flags remember what is already broken. Without them the
        // second strike would scale again, taking an attack of 70 down to 49.
        BreakFlags breaks;
        // After damage, hit and critical come the stun, weapon and speed rolls. Stun is at level
        // 99 so that the 99 in the second script can fail it.
        random.Ints({50, 0, 50, 0, 0, 0});
        MemberTurn(cctx, m).Strike(target, gauge, breaks, 50, 50);
        EXPECT_EQ(gauge, 420);
        random.Ints({50, 0, 50, 99, 0, 0});  // both breaks roll again, to no effect
        MemberTurn(cctx, m).Strike(target, gauge, breaks, 50, 50);
        EXPECT_TRUE(random.Empty());
        EXPECT_EQ(target.atk, c.atk);
        EXPECT_EQ(target.spd, c.spd);
        EXPECT_EQ(Count(caseLog.Text(), "<color=aqua>Skill[Weapon break]: Broke the Dummy weapon.\n</color>"), 1);
        EXPECT_EQ(Count(caseLog.Text(), "<color=aqua>Skill[Speed break]: Broke the Dummy speed.\n</color>"), 1);
        EXPECT_EQ(Count(caseLog.Text(), "<color=aqua>Skill[Stun attack]: Dummy stunned.\n</color>"), 1);
    }
}

TEST_F(SkillRulesTest, ProtectionAndDefAtMoribundRaiseTheDefence) {
    MemberData rec = Hero();
    rec.skill1 = 10;
    rec.sLv1 = 50;
    BattleMember m = Member(rec);
    // While protection lasts, defence rises by 30 %. A quarter of the defence comes off the
    // attack: 130 / 4 is cut to 32. DEF at moribund stays silent here because the member is at
    // full HP.
    m.protection = 2;
    // Defence 130: d = 100 - 32 = 68, so 62 is the lowest damage.
    random.Ints({62, 0, 50});
    MemberDefence(ctx, m).TakeAttack(100, 50, nullptr);
    EXPECT_EQ(m.hp, 938);
    m.protection = 0;
    m.hp = 100;  // 10 %: defence 150, d = 63
    // The skill adds its level in percent, so a quarter of 150 is cut to 37 and 100 - 37 = 63. Its
    // line is written even though the hit roll of 99 misses, and a miss takes no critical draw.
    random.Ints({58, 99});
    MemberDefence(ctx, m).TakeAttack(100, 50, nullptr);
    EXPECT_EQ(log.Text(),
              "<color=orange>62 damage to Hero.(938/1000)\n</color>"
              "<color=aqua>Skill[DEF at moribund]: The DEF increased in the moribund state.\n</color>"
              "Miss.Hero avoided the attack.\n");
}

TEST_F(SkillRulesTest, DropSkillsCountAddDropAndSweeper) {
    MemberData rec = Hero();
    rec.skill1 = 44;
    rec.sLv1 = 2;
    rec.skill2 = 14;
    rec.sLv2 = 100;
    rec.skill3 = 41;
    rec.sLv3 = 1;
    BattleMember m = Member(rec);
    BattleDrops drops;
    DropSkills skills(ctx, m, drops, true);
    random.Ints({0, 20, /*ore*/ 0, 2, /*seed*/ 0, 5, /*rare*/ 0, 600, 13, /*manastone*/ 0});
    skills.Food();
    skills.Ore();
    skills.Seed();
    skills.Rare();
    skills.Manastone(false);
    EXPECT_TRUE(random.Empty());
    EXPECT_EQ(drops.DropItemID, (std::vector<std::int32_t>{200, 21, 28, 13, 201}));
    EXPECT_EQ(drops.DropItemCnt, (std::vector<std::int64_t>{60, 3, 3, 3, 3}));
    EXPECT_EQ(log.Text(),
              "<color=lime>Get a 60 Foods.\n</color>"
              "<color=lime>Get a 3 ores.[" +
                  data.GetItemName(21) +
                  "]\n</color>"
                  "<color=lime>Get a 3 seeds.[" +
                  data.GetItemName(28) +
                  "]\n</color>"
                  "<color=lime>Get a 3 items.[" +
                  data.GetItemName(13) +
                  "]\n</color>"
                  "<color=lime>Get a 3 Manastones.\n</color>");
}

TEST_F(SkillRulesTest, ManastoneQuestGivesStonesBelowFiftyWithoutSkills) {
    BattleMember m = Member(Hero());
    BattleDrops drops;
    DropSkills skills(ctx, m, drops, true);
    skills.Manastone(false);  // no skill: no draw
    // With the quest flag set, one draw decides without any skill: 49 gives a stone and 50 does
    // not. A single stone also switches the line to the singular.
    random.Ints({49, 50});
    skills.Manastone(true);
    skills.Manastone(true);
    EXPECT_EQ(drops.Count(201), 1);
    EXPECT_EQ(log.Text(), "<color=lime>Get a 1 Manastone.\n</color>");
}

TEST_F(SkillRulesTest, SkillLinesInJapanese) {
    struct Case {
        std::function<void(BattleLog&)> write;
        std::string text;
    };
    const Case cases[] = {
        {[](BattleLog& l) { l.SpecialMove("Ann", 0); }, "<color=aqua>Annの必殺技[総攻撃]!!\n</color>"},
        {[](BattleLog& l) { l.SpecialMove("Ann", 6); }, "<color=aqua>Annの必殺技[連射攻撃]!!\n</color>"},
        {[](BattleLog& l) { l.SpecialMove("Ann", 4); }, "<color=aqua>Annの必殺技[速射攻撃]!!\n</color>"},
        {[](BattleLog& l) { l.StrengthOff(); }, "ストレングスの効果がきれた。\n"},
        {[](BattleLog& l) { l.TwiceAttack("スライム A"); }, "<color=aqua>スキル[２回攻撃]：スライム Aに２回攻撃！ \n</color>"},
        {[](BattleLog& l) { l.AddDamage(7, "スライム"); },
         "<color=aqua>スキル[追加ダメージ]：スライムに 7 の追加ダメージ！\n</color>"},
        {[](BattleLog& l) { l.Defended("Ann"); }, "<color=aqua>スキル[防御]：Annは防御した。\n</color>"},
        {[](BattleLog& l) { l.AbsoluteDefense(); }, "<color=aqua>スキル[絶対防御]：ダメージをうけない。\n</color>"},
        {[](BattleLog& l) { l.IndomitableSoul(1, 90); }, "<color=aqua>スキル[不屈の魂]：HP１で耐えた。(1/90)\n</color>"},
        {[](BattleLog& l) { l.FirstAid("Ann", 9, 30, 90); },
         "<color=aqua>スキル[応急処置]：AnnのHPが 9回復した。(30/90)\n</color>"},
        {[](BattleLog& l) { l.FullRecovery("Ann", 90, 90); },
         "<color=aqua>スキル[全回復]：AnnのHPが全回復した。(90/90)\n</color>"},
        {[](BattleLog& l) { l.GotFood(33); }, "<color=lime>[食料]を33手に入れた。\n</color>"},
        {[](BattleLog& l) { l.GotOre("銅鉱石", 2); }, "<color=lime>[鉱石]銅鉱石を2個手に入れた。\n</color>"},
        {[](BattleLog& l) { l.GotSeed("種", 1); }, "<color=lime>[種]種を1個手に入れた。\n</color>"},
        {[](BattleLog& l) { l.GotManastones(1); }, "<color=lime>[魔石]を1個手に入れた。\n</color>"},
        {[](BattleLog& l) { l.GotItem("薬草", 1, 2); }, "<color=lime>[アイテム]薬草を2個手に入れた。\n</color>"},
        {[](BattleLog& l) { l.GotItem("ロープ", 30, 1); }, "<color=lime>[収集品]ロープを1個手に入れた。\n</color>"},
    };
    for (const Case& c : cases) {
        BattleLog ja(true);
        c.write(ja);
        EXPECT_EQ(ja.Text(), c.text);
    }
}

}  // namespace
