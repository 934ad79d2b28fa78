// SPDX-License-Identifier: MIT
#include <algorithm>

#include "app/sim/Strategy.h"
#include "shops/general/GeneralGoods.h"
#include "shops/smithy/SmithyRules.h"
#include "state/QuestCatalogue.h"

namespace sim_choice {

int Shortfall(const DataStorage& d, std::int64_t need, std::int32_t stock) {
    const std::int64_t missing = need - d.food;
    if (missing <= 0) return 0;
    const std::int64_t affordable = d.money / general_store::GetItemPrice(general_store::kFood);
    // With 50 missing, 30 in stock and money for 40, the answer is 30. A negative stock counts as
    // 0, and the 32-bit stock keeps the result from exceeding an int.
    return static_cast<int>(std::min({missing, static_cast<std::int64_t>(std::max(0, stock)), affordable}));
}

int BestAffordableCandidate(const DataStorage& d, const BarSlots& slots) {
    if (static_cast<std::int64_t>(d.Guild_Member_ID.size()) >= d.Max_Member) return 0;
    int best = 0;
    std::int64_t bestRank = -1, bestStats = -1;
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        const CharaData& c = slots[slot - 1];
        if (c.charaNo <= 0 || c.price > d.money) continue;
        const std::int64_t stats = static_cast<std::int64_t>(c.hp) + c.atk + c.def + c.spd;
        // Both bests start at -1 so that a candidate of rank 0 can still win, and the strict
        // comparisons leave a full tie with the earlier slot.
        if (c.rank > bestRank || (c.rank == bestRank && stats > bestStats)) {
            best = slot;
            bestRank = c.rank;
            bestStats = stats;
        }
    }
    return best;
}

std::int32_t HardestWon(const DataStorage& d, const SimMember& m, const WinsAtLeast& wins, double atLeast) {
    const int newest = std::clamp(d.QuestListMax, 1, QuestCatalogue::kRegularQuestCount);
    // Tests from the newest quest down and stops at the first success; quest 1 is returned even if
    // its own test failed.
    for (int q = newest; q >= 1; --q)
        if (wins(m, q, atLeast)) return q;
    return 1;
}

std::optional<SmithyPick> FirstUpgrade(const DataStorage& d, const std::vector<SimMember>& members, std::int64_t keep) {
    for (const SimMember& m : members) {
        for (int equip : {Smithy::kWeapon, Smithy::kArmor}) {
            if (Smithy::CheckUpgrade(d, m.record, equip) != Smithy::Refusal::None) continue;
            const int level = Smithy::EquipLevel(m.record, equip);
            if (d.money - Smithy::RequirementFor(m.record.job, equip, level).price >= keep) return SmithyPick{m.memberNo, equip};
        }
    }
    return std::nullopt;
}

std::vector<std::int32_t> StrongestFive(const std::vector<SimMember>& members) {
    std::vector<const SimMember*> order;
    for (const SimMember& m : members) order.push_back(&m);
    // The sort must be stable, or members of equal level would lose their roster order.
    std::stable_sort(order.begin(), order.end(),
                     [](const SimMember* a, const SimMember* b) { return a->record.level > b->record.level; });
    std::vector<std::int32_t> party;
    for (std::size_t i = 0; i < order.size() && i < 5; ++i) party.push_back(order[i]->memberNo);
    return party;
}

const SimMember* LowestLevel(const std::vector<SimMember>& members) {
    const SimMember* lowest = nullptr;
    // The result points into the caller's vector, so it is valid only while that vector is neither
    // resized nor destroyed.
    for (const SimMember& m : members)
        if (m.record.level < kMaxMemberLevel && (!lowest || m.record.level < lowest->record.level)) lowest = &m;
    return lowest;
}

}  // namespace sim_choice
