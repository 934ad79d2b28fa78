// SPDX-License-Identifier: MIT
#include "app/sim/SimGame.h"
#include "production/mine/MineSlots.h"

// The mine, as a player who looks in once a day: the slots grow for the
// time away, the ripe ones are harvested, the empty ones planted, and the
// time is counted from the moment of leaving.
void SimGame::Mine(Random& random) {
    DataStorage& d = *data_;
    if (d.QuestBossMax <= 2) return;  // the home shows the mine from the third boss on
    RealTime& time = *time_;
    MineSlots slots(d, *save_, *prefs_, time);
    slots.Load();
    if (!time.Read(MineSlots::kPassageKey)) time.Mark(MineSlots::kPassageKey);
    slots.Grow(time.ElapsedSeconds(MineSlots::kPassageKey));
    const bool harvest = strategy_.HarvestRipe(d);
    for (int slot = 0; slot < MineSlots::kSlotCount; ++slot) {
        if (!slots.Usable(slot)) continue;
        if (harvest && slots.Ready(slot)) slots.Harvest(slot, random);
        if (!slots.Empty(slot)) continue;
        const int seed = strategy_.PickSeed(d, slots.growth, kMinutesPerDay * 60);
        if (seed != 0) slots.Plant(slot, seed);
    }
    slots.SaveLists();
}
