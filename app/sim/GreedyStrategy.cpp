// SPDX-License-Identifier: MIT
#include <algorithm>

#include "app/sim/Strategy.h"
#include "members/training/TrainingRules.h"
#include "shops/build/BuildRules.h"
#include "shops/general/GeneralGoods.h"

namespace {

// A player who spends everything every day: every candidate it can pay,
// every building it can pay, three days of food, and whatever is left on
// the smith and levels; members go to the hardest quest they win more often than not.
// It keeps the mine planted and the guild shop stocked, makes every wish
// it has manastones for, and trades the rest for food when short.
class GreedyStrategy final : public Strategy {
public:
    static constexpr double kLikelyWin = 0.5;
    static constexpr double kLikelyBoss = 0.25;
    static constexpr int kFoodDays = 3;

    int PickHire(const DataStorage& d, const BarSlots& slots) override { return sim_choice::BestAffordableCandidate(d, slots); }
    int PickBuild(const DataStorage& d) override {
        for (int row : {build_rules::kDormitory, build_rules::kTrainingRoom, build_rules::kSmithy, build_rules::kGuildStore,
                        build_rules::kStatue})
            if (build_rules::RowOpens(d, row) && build_rules::GetBuildPrice(d, row) <= d.money) return row;
        return 0;
    }
    std::optional<SmithyPick> PickUpgrade(const DataStorage& d, const std::vector<SimMember>& members) override {
        return sim_choice::FirstUpgrade(d, members, 0);
    }
    std::int32_t PickTraining(const DataStorage& d, const std::vector<SimMember>& members) override {
        if (d.TrainingRoom <= 0) return -1;
        const SimMember* m = sim_choice::LowestLevel(members);
        return m && TrainingRules::LevelUpPrice(m->record) <= d.money ? m->memberNo : -1;
    }
    bool FightBoss(const DataStorage&, double partyWinRate) override { return partyWinRate >= kLikelyBoss; }
    std::vector<std::int32_t> PickBossParty(const DataStorage&, const std::vector<SimMember>& members) override {
        return sim_choice::StrongestFive(members);
    }
    std::int32_t PickQuest(const DataStorage& d, const SimMember& m, const WinsAtLeast& wins) override {
        return sim_choice::HardestWon(d, m, wins, kLikelyWin);
    }
    int FoodToBuy(const DataStorage& d, std::int64_t need, std::int32_t stock) override {
        return sim_choice::Shortfall(d, kFoodDays * need, stock);
    }
    bool HarvestRipe(const DataStorage&) override { return true; }
    int PickSeed(const DataStorage& d, int growthLevel, std::int64_t secondsAway) override {
        return sim_choice::RipeSeedHeld(d, growthLevel, secondsAway);
    }
    int PickShelfItem(const DataStorage& d, const ShopShelves& shelves) override {
        return sim_choice::MostHeldOffShelf(d, shelves);
    }
    std::int32_t PickWishes(const DataStorage& d) override { return sim_choice::WishesWhileMana(d); }
    int FoodPacksToTrade(const DataStorage& d, std::int64_t need, std::int32_t packStock) override {
        return sim_choice::FoodPacksShort(d, kFoodDays * need, packStock);
    }
};

}  // namespace

std::unique_ptr<Strategy> MakeGreedyStrategy() { return std::make_unique<GreedyStrategy>(); }
