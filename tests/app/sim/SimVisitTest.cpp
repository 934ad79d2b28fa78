// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "app/sim/SimGame.h"
#include "production/mine/MineSlots.h"

namespace fs = std::filesystem;

namespace {

struct TempDir {
    std::string path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "pigtail-simvisit-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// A player who only plants seed 23, shelves wind stones and pawns nothing
// but what a test names; everyone else stays home. It notes what the guild
// held when each choice was asked for.
class VisitOnly final : public Strategy {
public:
    int PickHire(const DataStorage&, const BarSlots&) override { return 0; }
    int PickBuild(const DataStorage&) override { return 0; }
    std::optional<SmithyPick> PickUpgrade(const DataStorage&, const std::vector<SimMember>&) override { return std::nullopt; }
    std::int32_t PickTraining(const DataStorage&, const std::vector<SimMember>&) override { return -1; }
    std::vector<std::int32_t> PickBossParty(const DataStorage&, const std::vector<SimMember>&) override { return {}; }
    bool FightBoss(const DataStorage&, double) override { return false; }
    std::int32_t PickQuest(const DataStorage&, const SimMember&, const WinsAtLeast&) override { return quest; }
    int FoodToBuy(const DataStorage&, std::int64_t, std::int32_t) override { return 0; }

    bool HarvestRipe(const DataStorage& d) override {
        minedBefore = Mined(d);
        return true;
    }
    int PickSeed(const DataStorage& d, int, std::int64_t) override {
        minedAfter = Mined(d);
        return 23;
    }
    int PickShelfItem(const DataStorage& d, const ShopShelves&) override {
        if (d.ItemList[48] > 0) return 48;
        moneyAtShelving = d.money;
        return 0;
    }
    std::string PickPawnSale(const DataStorage& d) override {
        moneyBeforePawn = d.money;
        return pawn;
    }

    std::int32_t PickWishes(const DataStorage& d) override { return wishes < 0 ? d.LuckyFlg : wishes; }
    int FoodPacksToTrade(const DataStorage&, std::int64_t, std::int32_t) override { return packs; }
    bool AcceptQuestBonus(const DataStorage&) override { return takeBonus; }

    // Ores and manastones: what a harvest can give.
    static std::int64_t Mined(const DataStorage& d) {
        std::int64_t n = d.mana + d.ItemList[14];
        for (int ore = 16; ore <= 21; ++ore) n += d.ItemList[ore];
        return n;
    }
    std::int64_t minedBefore = -1, minedAfter = -1, moneyAtShelving = -1, moneyBeforePawn = -1;
    std::string pawn;
    std::int32_t wishes = -1;
    int packs = 0;
    std::int32_t quest = 0;
    bool takeBonus = true;
};

}  // namespace

TEST(SimMineVisit, PlantsGrowsForTheTimeAwayAndHarvests) {
    TempDir dir;
    VisitOnly strategy;
    SimGame game(dir.path, 3, "visits", strategy);
    DataStorage& d = game.Data();
    d.QuestBossMax = 3;  // the mine is open
    d.ItemList[23] = 2;  // seed 23 grows in 20 minutes at growth level 1
    d.Save("QuestBossMax");
    d.Save("ItemList");
    game.PlayDay();
    EXPECT_EQ(d.ItemList[23], 1);
    EXPECT_EQ(game.Save().GetIntList(MineSlots::kSeedKey, {}), (std::vector<std::int32_t>{23, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(game.Save().GetIntList(MineSlots::kTimeKey, {})[0], 1'200);
    EXPECT_EQ(strategy.minedAfter - strategy.minedBefore, 0);  // nothing ripe yet

    game.PlayDay();  // 30 minutes later: ripe, harvested, planted again
    EXPECT_EQ(d.ItemList[23], 0);
    EXPECT_EQ(game.Save().GetIntList(MineSlots::kSeedKey, {})[0], 23);
    EXPECT_EQ(game.Save().GetIntList(MineSlots::kTimeKey, {})[0], 1'200);
    // A large seed at growth level 1: three times 1 or 2 drops.
    const std::int64_t drops = strategy.minedAfter - strategy.minedBefore;
    EXPECT_TRUE(drops == 3 || drops == 6) << drops;
}

TEST(SimGuildShopVisit, ShelvesThenReadsTheSaleAndPawns) {
    TempDir dir;
    VisitOnly strategy;
    SimGame game(dir.path, 3, "visits", strategy);
    DataStorage& d = game.Data();
    d.GuildShopLevel = 1;  // two shelves, a piece a minute
    d.ItemList.assign(116, 0);
    d.ItemList[48] = 9;  // wind stones, 15 gold: 30 on a shelf
    d.ItemList[30] = 4;  // apples, 2 gold, for the pawn shop
    d.Save("GuildShopLevel");
    d.Save("ItemList");
    game.PlayDay();
    EXPECT_EQ(game.Save().GetIntList("ShopItemList", {}), (std::vector<std::int32_t>{48, 0}));
    EXPECT_EQ(game.Save().GetIntList("ShopItemCnt", {}), (std::vector<std::int32_t>{9, 0}));
    EXPECT_EQ(d.ItemList[48], 0);

    const std::int64_t moneyAfterDayOne = d.money;
    strategy.pawn = "I030";
    game.PlayDay();  // 30 minutes later: all nine sold at 30 gold
    EXPECT_EQ(game.Save().GetIntList("ShopItemCnt", {}), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(d.ItemList[30], 0);
    EXPECT_EQ(strategy.moneyAtShelving, moneyAfterDayOne + 270);
    EXPECT_EQ(strategy.moneyBeforePawn, strategy.moneyAtShelving);
    EXPECT_EQ(d.money, strategy.moneyAtShelving + 4 * 2);
}

TEST(SimShopVisits, WishesSwitchedAndFoodTradedForManastones) {
    TempDir dir;
    VisitOnly strategy;
    SimGame game(dir.path, 3, "visits", strategy);
    DataStorage& d = game.Data();
    d.LuckyStatue = 1;
    d.LuckyFlg = 5;  // wishes 1 and 3
    d.mana = 100;
    d.Save("LuckyStatue");
    d.Save("LuckyFlg");
    const std::int32_t food = d.food;
    strategy.wishes = 10;  // wishes 2 and 4 instead
    strategy.packs = 3;    // 30 food for 3 manastones
    game.PlayDay();
    EXPECT_EQ(game.Save().GetInt("LuckyFlg", -1), 10);
    EXPECT_EQ(d.food, food + 30);
    EXPECT_EQ(d.mana, 94);  // 3 for the packs, then the day end's 2 for wish 2 and 1 for wish 4
}

// The sim ends its days from the guild home, so its quest bonus restarts the
// counter by the home's rule: 10..20 days when taken, 25..40 when declined
// (the day end then lowers it by one).
TEST(SimHomeVisit, TheQuestBonusCounterRestartsByTheHomesRule) {
    for (bool take : {true, false}) {
        SCOPED_TRACE(take);
        const int lo = take ? 10 : 25, hi = take ? 20 : 40;
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            TempDir dir;
            VisitOnly strategy;
            strategy.takeBonus = take;
            SimGame game(dir.path, seed, "visits", strategy);
            DataStorage& d = game.Data();
            d.AdsBonusCnt = 0;
            d.Save("AdsBonusCnt");
            game.PlayDay();
            const int drawn = game.Save().GetInt("AdsBonusCnt", -1) + 1;
            EXPECT_GE(drawn, lo) << seed;
            EXPECT_LE(drawn, hi) << seed;
            EXPECT_EQ(game.Save().GetInt("AdsBonusFlg", -1), 0) << "the day end spent it";
        }
    }
}

// Food that exactly covers the quests' cost sends the members out; one
// short stands them down.
TEST(SimHomeVisit, FoodExactlyCoveringTheCostPlaysTheQuests) {
    for (int shortBy : {0, 1}) {
        SCOPED_TRACE(shortBy);
        TempDir dir;
        VisitOnly strategy;
        strategy.quest = 1;
        SimGame game(dir.path, 3, "visits", strategy);
        DataStorage& d = game.Data();
        d.food = d.GetQuestFood(1) - shortBy;
        d.Save("food");
        const SimDayRow row = game.PlayDay();
        EXPECT_EQ(game.Save().GetIntList("Guild_Member_State", {}), (std::vector<std::int32_t>{shortBy == 0 ? 1 : 0}));
        if (shortBy == 0) {
            EXPECT_GT(game.Save().GetInt("Total_Monster", 0), 0) << "the quest was fought";
        } else {
            EXPECT_EQ(game.Save().GetInt("Total_Monster", 0), 0);
            EXPECT_EQ(row.food, d.GetQuestFood(1) - 1) << "nothing eaten";
        }
    }
}
