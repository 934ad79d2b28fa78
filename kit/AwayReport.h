// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "state/StoredKeys.h"

// What waits for a player who comes back: one line per place where time
// produced something. Worked out without taking anything (the places give
// exactly this, or more where a line says "at least", when they open).
struct AwayLine {
    enum class Place { TreasureBox, Forest, Mine, GuildShop, Bar, GeneralStore, Exchange };
    Place place = Place::TreasureBox;
    // Forest: food in the pantry; mine: ripe slots; guild shop: pieces sold;
    // general store: food in stock; exchange: food packs in stock.
    std::int64_t amount = 0;
    // Forest: the pantry's capacity; mine: seconds until the next slot ripens
    // (0 when none grows); guild shop: the gold; stores: the stock's rise.
    std::int64_t detail = 0;
    // The amount is exact; otherwise a lower bound (forest) or an estimate
    // of the draws still to come (guild shop).
    bool exact = true;
};

struct AwayReport {
    std::int64_t minutesAway = 0;  // counted time since the home was last left; -1 never left
    std::vector<AwayLine> lines;
};

using AwayReader = std::function<AwayReport()>;

// The guild home's preference keys for it: the moment the home was last left
// (stored timestamp) and the setting that shows the panel (1 on, 0 off).
inline constexpr const char* kHomeLeftKey = stored_keys::Owned(stored_keys::Prefs, "HomeLeaveDate");
inline constexpr const char* kAwaySettingKey = stored_keys::Owned(stored_keys::Prefs, "AwaySummary");
