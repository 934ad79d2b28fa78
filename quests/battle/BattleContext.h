// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Random.h"
#include "quests/battle/BattleLog.h"
#include "state/DataStorage.h"

// What every rule of a fight reaches: the game state (healing items, names),
// the draws, the log, and which kind of fight it is.
struct BattleContext {
    DataStorage& data;
    Random& random;
    BattleLog& log;
    bool bossFight = false;
    // Guild member count, for Total attack.
    int guildCount = 0;

    // Breaks cut a stat to 70 % of a quest monster, to 80 % of a boss.
    double BreakFactor() const { return bossFight ? 0.8 : 0.7; }
    int Roll() { return random.Int(0, 99); }
};

// One-shot breaks of a monster (of the boss for the whole fight).
struct BreakFlags {
    bool weapon = false;
    bool armor = false;
    bool speed = false;
};
