// SPDX-License-Identifier: MIT
#include "shell/home/HomeFigures.h"

namespace home_figures {

int FigureAt(const Spot& spot, int roll) {
    if (roll >= 0 && roll < static_cast<int>(spot.rare.size()) && spot.rare[roll] >= 0) return spot.rare[roll];
    return spot.usual;
}

bool CanCome(const Guest& guest, const DataStorage& d) {
    switch (guest.needs) {
        case GuestNeeds::FirstDay: return d.Total_Day > 0;
        case GuestNeeds::MineOpen: return d.QuestBossMax > 2;
        case GuestNeeds::GuildShop: return d.GuildShopLevel > 0;
    }
    return false;
}

std::array<bool, kFigures> Draw(Random& random, const DataStorage& d) {
    std::array<bool, kFigures> shown{};
    shown[FigureAt(kCounter, random.Int(0, kRolls - 1))] = true;
    shown[FigureAt(kFire, random.Int(0, kRolls - 1))] = true;
    for (const Guest& g : kGuests)
        if (CanCome(g, d) && random.Int(0, kRolls - 1) < g.rollsBelow) shown[g.figure] = true;
    return shown;
}

}  // namespace home_figures
