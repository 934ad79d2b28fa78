// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>

#include "quests/battle/BattleContext.h"
#include "quests/battle/BattleMember.h"
#include "state/MonsterCatalogue.h"

// A monster's or the boss's attack on one member: defence, damage, the
// defensive skills and the healing skills afterwards.
class MemberDefence {
public:
    MemberDefence(BattleContext& ctx, BattleMember& member) : ctx_(ctx), m_(member) {}

    // An attack with attack value `half` (the attacker's atk / 2). `shieldRoll`
    // is the monster turn's action roll in a quest; in the boss fight it is
    // empty and Shield defense draws its own. A `drainer` (boss 16) heals by
    // the damage dealt. True when the member is left at 0 HP (M13 logged).
    bool TakeAttack(std::int64_t half, std::optional<int> shieldRoll, Monster* drainer);

private:
    std::int64_t Defence();
    void AfterDamage();

    BattleContext& ctx_;
    BattleMember& m_;
};
