// SPDX-License-Identifier: MIT
#pragma once
#include "quests/battle/BattleContext.h"
#include "quests/battle/BattleDrops.h"
#include "quests/battle/BattleMember.h"

// The member's drop skills after a kill (or, in the boss fight, once per
// member after the boss falls). Sweeper (41) adds to every chance; Add drop
// (44) multiplies every drop. `logged` is false in the boss fight, whose
// summary lines replace the single messages.
class DropSkills {
public:
    DropSkills(BattleContext& ctx, const BattleMember& member, BattleDrops& drops, bool logged)
        : ctx_(ctx), m_(member), drops_(drops), logged_(logged) {}

    void Food();
    void Ore();
    void Seed();
    void Rare();
    // Quest 50 grants manastones on any draw below 50 as well.
    void Manastone(bool manastoneQuest);

private:
    // The skill's chance with Sweeper; false (and no draw) when it is 0.
    bool Triggers(int skill);
    std::int64_t Count() const { return m_.Lv(44) + 1; }

    BattleContext& ctx_;
    const BattleMember& m_;
    BattleDrops& drops_;
    bool logged_;
};
