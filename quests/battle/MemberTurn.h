// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <vector>

#include "quests/battle/BattleContext.h"
#include "quests/battle/BattleMember.h"
#include "state/MonsterCatalogue.h"

// The attack value of one member turn once special moves and buffs are in.
struct TurnAttack {
    std::int64_t value = 0;
    bool attackAll = false;  // the Wizard's move fired
};

// A member's own turn: the healing item, the special moves and buffs, strikes.
class MemberTurn {
public:
    MemberTurn(BattleContext& ctx, BattleMember& member) : ctx_(ctx), m_(member) {}

    // Uses a healing item when HP is below 30 %; true when one was used (the
    // turn ends there).
    bool UseHealingItem();
    // Total / Bang / Attack all on the action roll r, then ATK at moribund,
    // Strength, Protection and Haste.
    TurnAttack StartAttack(std::int64_t attack, int r);
    // One strike of base `base` on `target`, whose turn gauge is `gauge`. True
    // when damage was dealt (the caller then checks whether it fell).
    bool Strike(Monster& target, std::int64_t& gauge, BreakFlags& breaks, std::int64_t base, int r);

private:
    void Buffs(std::int64_t& attack);
    // Takes `dmg` and logs M5, then Add damage.
    void DealWithAddDamage(Monster& target, std::int64_t dmg);
    void AfterHit(Monster& target, std::int64_t& gauge, BreakFlags& breaks);

    BattleContext& ctx_;
    BattleMember& m_;
};

// Lowers `hp` by `dmg` without leaving int32.
void Hurt(std::int32_t& hp, std::int64_t dmg);
// The healing item (1..5) for `missing` HP from the guild's stock; the caller
// has checked that items 1..5 add up to at least one.
int PickHealingItem(std::int64_t missing, const std::vector<std::int32_t>& itemList);
