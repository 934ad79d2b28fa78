// SPDX-License-Identifier: MIT
#pragma once
#include <array>

#include "platform/Random.h"
#include "state/DataStorage.h"

// Who stands in the guild hall on a visit. One figure is at the counter and
// one by the fire, each picked by a roll of 0..99: the spot's usual figure
// unless the roll falls on one of its rare ones (a roll each, so 1 in 100).
// The three guests come with a roll of their own, 2 in 100, once the guild
// has what brings them: a day behind it, the mine open, the guild shop built.
namespace home_figures {

inline constexpr int kFigures = 11;
inline constexpr int kRolls = 100;  // a roll is 0..kRolls-1

// A spot and the figures who may stand at it.
struct Spot {
    int usual;
    std::array<int, 4> rare;  // the rolls 0, 1, ... pick these; -1 ends the list
};
inline constexpr Spot kCounter{0, {1, 2, 3, 4}};
inline constexpr Spot kFire{5, {6, 7, -1, -1}};

// A guest, the rolls that bring it (0..rollsBelow-1) and what it waits for.
enum class GuestNeeds { FirstDay, MineOpen, GuildShop };
struct Guest {
    int figure;
    int rollsBelow;
    GuestNeeds needs;
};
inline constexpr std::array<Guest, 3> kGuests{{
    {8, 2, GuestNeeds::FirstDay},
    {9, 2, GuestNeeds::MineOpen},
    {10, 2, GuestNeeds::GuildShop},
}};

// The figure a roll puts at `spot`.
int FigureAt(const Spot& spot, int roll);
// Whether the guild has what brings `guest`.
bool CanCome(const Guest& guest, const DataStorage& data);

// The figures standing this visit. The rolls are drawn in this order: the
// counter, the fire, then each guest that can come.
std::array<bool, kFigures> Draw(Random& random, const DataStorage& data);

}  // namespace home_figures
