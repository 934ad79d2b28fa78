// SPDX-License-Identifier: MIT
#include "app/sim/SimDayRow.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

std::string ToCsv(const SimDayRow& r) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "%d,%" PRId64 ",%" PRId64 ",%" PRId64 ",%d,%.2f,%d,%d,%d,%d,%" PRId64 ",%" PRId64, r.day,
                  r.money, r.food, r.mana, r.members, r.averageLevel, r.bestLevel, r.questsOpen, r.clears, r.bossBeaten,
                  r.itemsHeld, r.dayEndMicros);
    return buf;
}

std::optional<SimDayRow> FromCsv(const std::string& line) {
    SimDayRow r;
    int used = 0;
    const int n = std::sscanf(line.c_str(), "%d,%" SCNd64 ",%" SCNd64 ",%" SCNd64 ",%d,%lf,%d,%d,%d,%d,%" SCNd64 ",%" SCNd64 "%n",
                              &r.day, &r.money, &r.food, &r.mana, &r.members, &r.averageLevel, &r.bestLevel, &r.questsOpen,
                              &r.clears, &r.bossBeaten, &r.itemsHeld, &r.dayEndMicros, &used);
    if (n != 12 || static_cast<std::size_t>(used) != line.size()) return std::nullopt;
    return r;
}
