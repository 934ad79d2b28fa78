// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MemoryStores.h"
#include "platform/Random.h"
#include "quests/battle/BossBattle.h"
#include "quests/battle/QuestBattle.h"
#include "state/DataStorage.h"
#include "state/ItemCatalogue.h"
#include "state/MemberData.h"
#include "tests/quests/battle/BattleFixture.h"

namespace {

constexpr BattleFactors kPlain{1, 0, 1, 1};

class UnwrittenLogTest : public BattleFixture {};

// The two-slime fight worked out draw by draw in QuestBattleTest: with the log
// unwritten it takes exactly the same draws and ends the same, with no text.
TEST_F(UnwrittenLogTest, SameDrawsAndResultWithNoText) {
    MemberData hero = Hero();
    hero.spd = 8;
    Put(1, hero);
    random.Ints({2, 0, 0, 50, 50, 0, 50, 99, 50, 50, 50, 50, 0, 50, 99, 50});
    // Sixteen draws above and three rounds of eight make 40. The leading 2 and the three leading
    // 1s add up to the 5 kills expected below.
    for (int e = 0; e < 3; ++e) random.Ints({1, 0, 50, 50, 0, 50, 99, 50});
    const QuestBattleResult r = RunQuestBattle(data, random, 1, 1, kPlain, LogWriting::Unwritten);
    EXPECT_TRUE(random.Empty()) << random.Left() << " draws left";
    EXPECT_EQ(r.log, "");
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.kills, 5);
    EXPECT_EQ(r.exp, 5);
    EXPECT_EQ(r.hp, 1000);
    EXPECT_FALSE(r.levelUp);
}

// A whole guild on its own store, fought with seeded draws.
struct SeededGuild {
    // The store must be declared before data, which is constructed on it. Each guild owns its
    // store, so fights in one cannot alter the saves of the other.
    MemorySaveStore store;
    DataStorage data{store};
    SeededRandom random;

    SeededGuild(std::uint64_t seed, const std::string& language) : random(seed) {
        data.language = language;
        data.ItemList.assign(ItemCatalogue::kItemCount, 0);
        for (int item = 1; item <= 5; ++item) data.ItemList[item] = 3;  // healing items get used
        for (int n = 1; n <= 5; ++n) {
            MemberData m;
            m.name = "M<b>" + std::to_string(n);  // a tag in a typed name
            m.charaNo = n;
            m.job = n % 7;
            // Gives 4, 7, 10, 13 and 16, a different skill for each member. Together with five
            // jobs this sends the fights through varied skill and special-move lines.
            m.skill1 = 1 + 3 * n;
            m.sLv1 = 10;
            m.level = 8 + 6 * n;
            m.exp = 3;  // close to a level: fights save level-ups
            // Stats climb with n, from 240 HP and 65 attack to 600 HP and 165 attack, so that the
            // guild both wins and loses.
            m.hp = 150 + 90 * n;
            m.atk = 40 + 25 * n;
            m.def = 30 + 20 * n;
            m.spd = 20 + 10 * n;
            // Fights are given just a member number, so the record has to be in the store
            // beforehand.
            SaveMember(store, n, m);
            data.Guild_Member_ID.push_back(n);
            data.Guild_Member_State.push_back(1);
        }
    }
};

// Compares the result fields apart from the log, which is meant to differ. Members are compared as
// JSON, covering what that form writes without listing fields here.
void ExpectSameQuest(const QuestBattleResult& a, const QuestBattleResult& b) {
    EXPECT_EQ(a.success, b.success);
    EXPECT_EQ(a.hp, b.hp);
    EXPECT_EQ(a.maxHp, b.maxHp);
    EXPECT_EQ(a.kills, b.kills);
    EXPECT_EQ(a.exp, b.exp);
    EXPECT_EQ(a.levelUp, b.levelUp);
    EXPECT_EQ(a.drops.DropItemID, b.drops.DropItemID);
    EXPECT_EQ(a.drops.DropItemCnt, b.drops.DropItemCnt);
    EXPECT_EQ(MemberToJson(a.member), MemberToJson(b.member));
}

void ExpectSameSave(SeededGuild& a, SeededGuild& b) {
    EXPECT_EQ(a.data.ItemList, b.data.ItemList);
    // The fallbacks differ on purpose: if a member's key were absent from both stores, equal
    // defaults would let the comparison pass.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(a.store.GetString(MemberKey(n), "?"), b.store.GetString(MemberKey(n), "!"));
}

// Quests across the board, by every member, in both languages: the unwritten
// log changes nothing a save or a result holds.
TEST(UnwrittenLog, QuestFightsEndAsWrittenOnes) {
    for (const std::string language : {"English", "Japanese"}) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            // Both guilds live through all 35 fights of a seed, so growth, used items and the
            // position in the random stream carry over from one fight to the next.
            SeededGuild written(seed, language), unwritten(seed, language);
            int logged = 0, wins = 0, levelUps = 0, healed = 0;
            for (int quest : {1, 4, 9, 14, 20, 50, 51}) {
                for (int n = 1; n <= 5; ++n) {
                    SCOPED_TRACE(language + " seed " + std::to_string(seed) + " quest " + std::to_string(quest));
                    const QuestBattleResult w = RunQuestBattle(written.data, written.random, n, quest, kPlain);
                    const QuestBattleResult u =
                        RunQuestBattle(unwritten.data, unwritten.random, n, quest, kPlain, LogWriting::Unwritten);
                    ExpectSameQuest(w, u);
                    EXPECT_EQ(u.log, "");
                    logged += w.log.empty() ? 0 : 1;
                    wins += w.success ? 1 : 0;
                    levelUps += w.levelUp ? 1 : 0;
                }
            }
            // Seven quests by five members. Without this, two empty logs would satisfy the
            // comparison and prove nothing.
            EXPECT_EQ(logged, 35);  // every written fight has its text
            // Each item started at 3, so the shortfall in stock shows that healing items were
            // used.
            for (int item = 1; item <= 5; ++item) healed += 3 - written.data.ItemList[item];
            // The guild both wins and loses, levels up and drinks potions.
            EXPECT_GT(wins, 0);
            EXPECT_LT(wins, 35);
            EXPECT_GT(levelUps, 0);
            EXPECT_GT(healed, 0);
            ExpectSameSave(written, unwritten);
        }
    }
}

TEST(UnwrittenLog, BossFightsEndAsWrittenOnes) {
    for (int boss : {1, 5, 14, 16}) {
        SeededGuild written(boss, "English"), unwritten(boss, "English");
        // The fight takes no boss number as an argument, so it is set in the data of both guilds.
        // The same number also serves as their seed.
        written.data.QuestBoss = unwritten.data.QuestBoss = boss;
        const std::vector<std::int32_t> party{1, 2, 3, 4, 5};
        const BossBattleResult w = RunBossBattle(written.data, written.random, party);
        const BossBattleResult u = RunBossBattle(unwritten.data, unwritten.random, party, LogWriting::Unwritten);
        SCOPED_TRACE("boss " + std::to_string(boss));
        EXPECT_EQ(w.BossResult, u.BossResult);
        EXPECT_EQ(w.BossHP, u.BossHP);
        EXPECT_EQ(w.BossEXP, u.BossEXP);
        EXPECT_EQ(w.BossLevelup, u.BossLevelup);
        EXPECT_EQ(w.drops.DropItemID, u.drops.DropItemID);
        EXPECT_EQ(w.drops.DropItemCnt, u.drops.DropItemCnt);
        // Makes sure the written run really produced text, so the empty log below is a real
        // difference.
        EXPECT_NE(w.BossLogText, "");
        EXPECT_EQ(u.BossLogText, "");
        ExpectSameSave(written, unwritten);
    }
}

}  // namespace
