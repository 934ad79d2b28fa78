// SPDX-License-Identifier: MIT
#include "app/sim/Strategy.h"

namespace {

// The guild master alone, always on the first quest: the baseline every
// other way of playing is measured against.
class IdleStrategy final : public Strategy {
public:
    int PickHire(const DataStorage&, const BarSlots&) override { return 0; }
    int PickBuild(const DataStorage&) override { return 0; }
    std::optional<SmithyPick> PickUpgrade(const DataStorage&, const std::vector<SimMember>&) override { return std::nullopt; }
    std::int32_t PickTraining(const DataStorage&, const std::vector<SimMember>&) override { return -1; }
    bool FightBoss(const DataStorage&, double) override { return false; }
    std::vector<std::int32_t> PickBossParty(const DataStorage&, const std::vector<SimMember>&) override { return {}; }
    std::int32_t PickQuest(const DataStorage&, const SimMember& m, const WinsAtLeast&) override {
        return m.memberNo == 0 ? 1 : 0;
    }
    int FoodToBuy(const DataStorage& d, std::int64_t need, std::int32_t stock) override {
        return sim_choice::Shortfall(d, need, stock);
    }
};

}  // namespace

std::unique_ptr<Strategy> MakeIdleStrategy() { return std::make_unique<IdleStrategy>(); }
