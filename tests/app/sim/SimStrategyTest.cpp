// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <map>

#include "app/sim/Strategy.h"
#include "platform/MemoryStores.h"

namespace {

struct Guild {
    MemorySaveStore store;
    DataStorage d{store};
    Guild() { d.Load("English"); }
};

CharaData Candidate(int rank, int price, int statTotal) {
    CharaData c;
    c.charaNo = 5;
    c.job = 1;
    c.rank = rank;
    c.price = price;
    c.hp = statTotal;  // the total is all that matters to the choice
    return c;
}

SimMember Member(std::int32_t no, int level, std::int32_t exp = 100) {
    SimMember m;
    m.memberNo = no;
    m.index = static_cast<std::size_t>(no);
    m.record.level = level;
    m.record.exp = exp;
    return m;
}

// Win rates by quest; quests not listed are lost.
WinsAtLeast Rates(std::map<int, double> byQuest) {
    return [byQuest](const SimMember&, int q, double atLeast) {
        const auto it = byQuest.find(q);
        return (it == byQuest.end() ? 0.0 : it->second) >= atLeast;
    };
}

}  // namespace

TEST(SimFoodChoice, BuysTheShortfallWithinStockAndMoney) {
    struct Case {
        std::int32_t food, money;
        std::int64_t need;
        std::int32_t stock;
        int steady, greedy;
    };
    // Food costs 10 gold. Greedy wants three days (3 x need) of food.
    const Case cases[] = {
        {100, 10'000, 250, 300, 150, 300},  // steady: 250 - 100; greedy: 650 wanted, the stock caps it
        {100, 500, 250, 300, 50, 50},       // money for 50 only
        {100, 10'000, 250, 40, 40, 40},     // the stock runs out first
        {300, 10'000, 250, 300, 0, 300},    // steady has enough; greedy still stocks up (750 - 300 > 300)
        {900, 10'000, 250, 300, 0, 0},      // three days' food held already
        {0, 10'000, 0, 300, 0, 0},          // nobody on a quest
    };
    auto steady = MakeStrategy("steady");
    auto greedy = MakeStrategy("greedy");
    auto idle = MakeStrategy("idle");
    for (const Case& c : cases) {
        Guild g;
        g.d.food = c.food;
        g.d.money = c.money;
        EXPECT_EQ(steady->FoodToBuy(g.d, c.need, c.stock), c.steady) << c.food << " " << c.money << " " << c.need;
        EXPECT_EQ(idle->FoodToBuy(g.d, c.need, c.stock), c.steady) << c.food << " " << c.money << " " << c.need;
        EXPECT_EQ(greedy->FoodToBuy(g.d, c.need, c.stock), c.greedy) << c.food << " " << c.money << " " << c.need;
    }
}

TEST(SimHireChoice, BestAffordableCandidateWhileTheDormitoryHasRoom) {
    Guild g;
    g.d.money = 3'000;
    g.d.Max_Member = 2;
    BarSlots slots{Candidate(2, 500, 100), Candidate(3, 5'000, 200), Candidate(2, 800, 120)};
    auto steady = MakeStrategy("steady");
    auto greedy = MakeStrategy("greedy");
    // Rank 3 is too dear; of the two rank-2 candidates the stronger one.
    EXPECT_EQ(steady->PickHire(g.d, slots), 3);
    EXPECT_EQ(greedy->PickHire(g.d, slots), 3);
    EXPECT_EQ(MakeStrategy("idle")->PickHire(g.d, slots), 0);

    g.d.money = 5'000;  // now the rank-3 one is affordable
    EXPECT_EQ(steady->PickHire(g.d, slots), 2);
    slots[1].charaNo = 0;  // hired already: an empty slot
    EXPECT_EQ(steady->PickHire(g.d, slots), 3);

    g.d.money = 499;
    EXPECT_EQ(steady->PickHire(g.d, slots), 0);

    g.d.money = 5'000;
    g.d.Guild_Member_ID = {0, 1};  // two of two: the dormitory is full
    EXPECT_EQ(steady->PickHire(g.d, slots), 0);
    EXPECT_EQ(greedy->PickHire(g.d, slots), 0);
}

TEST(SimQuestChoice, HardestQuestWonOftenEnough) {
    Guild g;
    g.d.QuestListMax = 4;
    const WinsAtLeast rates = Rates({{1, 1.0}, {2, 0.875}, {3, 0.5}, {4, 0.25}});
    const SimMember master = Member(0, 10);
    const SimMember hired = Member(1, 10);
    EXPECT_EQ(MakeStrategy("steady")->PickQuest(g.d, hired, rates), 2);  // wins at least 3 in 4
    EXPECT_EQ(MakeStrategy("greedy")->PickQuest(g.d, hired, rates), 3);  // wins at least half
    EXPECT_EQ(MakeStrategy("idle")->PickQuest(g.d, master, rates), 1);
    EXPECT_EQ(MakeStrategy("idle")->PickQuest(g.d, hired, rates), 0);

    // A quest not open yet is never picked, however sure the win.
    g.d.QuestListMax = 2;
    EXPECT_EQ(MakeStrategy("steady")->PickQuest(g.d, hired, Rates({{1, 1.0}, {2, 0.5}, {3, 1.0}})), 1);
    // Nothing is won often enough: the first quest.
    g.d.QuestListMax = 4;
    EXPECT_EQ(MakeStrategy("steady")->PickQuest(g.d, hired, Rates({{1, 0.5}, {4, 0.625}})), 1);
    EXPECT_EQ(MakeStrategy("greedy")->PickQuest(g.d, hired, Rates({{1, 0.25}, {4, 0.625}})), 4);
}

TEST(SimBossChoice, PartyOfTheFiveStrongestAndTheChanceWaitedFor) {
    Guild g;
    const std::vector<SimMember> members{Member(0, 12), Member(1, 30), Member(2, 8), Member(3, 30), Member(4, 15), Member(5, 20)};
    auto steady = MakeStrategy("steady");
    EXPECT_EQ(steady->PickBossParty(g.d, members), (std::vector<std::int32_t>{1, 3, 5, 4, 0}));
    EXPECT_TRUE(steady->FightBoss(g.d, 0.5));
    EXPECT_FALSE(steady->FightBoss(g.d, 0.25));
    EXPECT_TRUE(MakeStrategy("greedy")->FightBoss(g.d, 0.25));
    EXPECT_FALSE(MakeStrategy("greedy")->FightBoss(g.d, 0.0));
    EXPECT_FALSE(MakeStrategy("idle")->FightBoss(g.d, 1.0));
}

TEST(SimTrainingChoice, LowestLevelWhenRichEnough) {
    Guild g;
    g.d.TrainingRoom = 1;
    // A level costs the experience the member still lacks.
    const std::vector<SimMember> members{Member(0, 20, 900), Member(1, 7, 300), Member(2, 99, 0), Member(3, 7, 50)};
    auto steady = MakeStrategy("steady");
    auto greedy = MakeStrategy("greedy");
    g.d.money = 10'600;  // twice the price and 10,000 to spare
    EXPECT_EQ(steady->PickTraining(g.d, members), 1);
    g.d.money = 10'599;
    EXPECT_EQ(steady->PickTraining(g.d, members), -1);
    g.d.money = 300;
    EXPECT_EQ(greedy->PickTraining(g.d, members), 1);
    g.d.money = 299;
    EXPECT_EQ(greedy->PickTraining(g.d, members), -1);
    g.d.TrainingRoom = 0;  // no hall built
    g.d.money = 1'000'000;
    EXPECT_EQ(steady->PickTraining(g.d, members), -1);
    EXPECT_EQ(greedy->PickTraining(g.d, members), -1);
}

TEST(SimBuildChoice, DormitoryWhenFullForSteadyWheneverAffordableForGreedy) {
    Guild g;  // dormitory level 1: 3,000 gold for the next
    auto steady = MakeStrategy("steady");
    auto greedy = MakeStrategy("greedy");
    g.d.money = 6'000;
    EXPECT_EQ(steady->PickBuild(g.d), 0);  // room left for one more
    EXPECT_EQ(greedy->PickBuild(g.d), 1);
    g.d.Guild_Member_ID = {0, 1};
    g.d.Guild_Member_State = {0, 0};
    EXPECT_EQ(steady->PickBuild(g.d), 1);
    g.d.money = 5'999;  // steady keeps the price again in hand
    EXPECT_EQ(steady->PickBuild(g.d), 0);
    g.d.money = 2'999;
    EXPECT_EQ(greedy->PickBuild(g.d), 0);
    EXPECT_EQ(MakeStrategy("idle")->PickBuild(g.d), 0);
}

TEST(SimStrategies, KnownByName) {
    EXPECT_NE(MakeStrategy("idle"), nullptr);
    EXPECT_NE(MakeStrategy("steady"), nullptr);
    EXPECT_NE(MakeStrategy("greedy"), nullptr);
    EXPECT_EQ(MakeStrategy("Steady"), nullptr);
    EXPECT_EQ(MakeStrategy(""), nullptr);
    EXPECT_EQ(StrategyNames(), "idle, steady, greedy");
}

TEST(SimSmithyChoice, FirstUpgradeTheSmithCanMakeWithMoneyToSpare) {
    Guild g;  // smithy level 3: weapons and armour up to level 3
    // A thief's weapon from level 1: 4 iron and 300 gold; its armour: 5 iron and 500 gold.
    SimMember thief = Member(1, 10);
    thief.record.job = 3;
    const std::vector<SimMember> members{thief};
    g.d.ItemList[16] = 4;  // iron
    auto steady = MakeStrategy("steady");
    auto greedy = MakeStrategy("greedy");
    g.d.money = 10'300;  // 10,000 kept back
    EXPECT_EQ(steady->PickUpgrade(g.d, members), (SmithyPick{1, 1}));
    g.d.money = 10'299;
    EXPECT_EQ(steady->PickUpgrade(g.d, members), std::nullopt);
    g.d.money = 300;
    EXPECT_EQ(greedy->PickUpgrade(g.d, members), (SmithyPick{1, 1}));
    EXPECT_EQ(MakeStrategy("idle")->PickUpgrade(g.d, members), std::nullopt);

    g.d.ItemList[16] = 5;
    g.d.money = 500;
    thief.record.weapon = 3;  // as far as this smithy goes: the armour is next
    EXPECT_EQ(greedy->PickUpgrade(g.d, {thief}), (SmithyPick{1, 2}));
    g.d.ItemList[16] = 4;  // one iron short
    EXPECT_EQ(greedy->PickUpgrade(g.d, {thief}), std::nullopt);
}
