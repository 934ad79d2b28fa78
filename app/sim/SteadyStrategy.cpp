// SPDX-License-Identifier: MIT
#include "app/sim/Strategy.h"
#include "members/training/TrainingRules.h"
#include "shops/build/BuildRules.h"

namespace {

// A careful player: hires the best candidate it can pay until the dormitory
// is full, buys only the food the day lacks, sends each member to the
// hardest quest it wins three times in four, has the smith raise weapons and
// armour and trains levels only with money to
// spare and fights every boss as soon as one is on offer. It keeps the
// mine planted and the guild shop stocked, pawns collectibles when money
// runs below what it keeps back, trades manastones for the food the store
// could not sell, and makes no wishes.
class SteadyStrategy final : public Strategy {
public:
    static constexpr double kSureWin = 0.75;
    static constexpr double kSureBoss = 0.5;        // the boss chance it waits for
    static constexpr std::int64_t kSpare = 10'000;  // gold kept back from training and building

    int PickHire(const DataStorage& d, const BarSlots& slots) override { return sim_choice::BestAffordableCandidate(d, slots); }
    int PickBuild(const DataStorage& d) override {
        const bool full = static_cast<std::int64_t>(d.Guild_Member_ID.size()) >= d.Max_Member;
        for (int row : {build_rules::kDormitory, build_rules::kTrainingRoom, build_rules::kSmithy, build_rules::kGuildStore}) {
            if (row == build_rules::kDormitory && !full) continue;
            if (build_rules::RowOpens(d, row) && 2LL * build_rules::GetBuildPrice(d, row) <= d.money) return row;
        }
        return 0;
    }
    std::optional<SmithyPick> PickUpgrade(const DataStorage& d, const std::vector<SimMember>& members) override {
        return sim_choice::FirstUpgrade(d, members, kSpare);
    }
    std::int32_t PickTraining(const DataStorage& d, const std::vector<SimMember>& members) override {
        if (d.TrainingRoom <= 0) return -1;
        const SimMember* m = sim_choice::LowestLevel(members);
        if (!m) return -1;
        const std::int64_t price = TrainingRules::LevelUpPrice(m->record);
        return d.money >= 2 * price + kSpare ? m->memberNo : -1;
    }
    bool FightBoss(const DataStorage&, double partyWinRate) override { return partyWinRate >= kSureBoss; }
    std::vector<std::int32_t> PickBossParty(const DataStorage&, const std::vector<SimMember>& members) override {
        return sim_choice::StrongestFive(members);
    }
    std::int32_t PickQuest(const DataStorage& d, const SimMember& m, const WinsAtLeast& wins) override {
        return sim_choice::HardestWon(d, m, wins, kSureWin);
    }
    int FoodToBuy(const DataStorage& d, std::int64_t need, std::int32_t stock) override {
        return sim_choice::Shortfall(d, need, stock);
    }
    bool HarvestRipe(const DataStorage&) override { return true; }
    int PickSeed(const DataStorage& d, int growthLevel, std::int64_t secondsAway) override {
        return sim_choice::RipeSeedHeld(d, growthLevel, secondsAway);
    }
    int PickShelfItem(const DataStorage& d, const ShopShelves& shelves) override {
        return sim_choice::MostHeldOffShelf(d, shelves);
    }
    std::int32_t PickWishes(const DataStorage&) override { return 0; }  // manastones are for food
    std::string PickPawnSale(const DataStorage& d) override { return sim_choice::PawnUntil(d, kSpare); }
    int FoodPacksToTrade(const DataStorage& d, std::int64_t need, std::int32_t packStock) override {
        return sim_choice::FoodPacksShort(d, need, packStock);
    }
};

}  // namespace

std::unique_ptr<Strategy> MakeSteadyStrategy() { return std::make_unique<SteadyStrategy>(); }
