// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// What one simulated day leaves behind: the guild as the day end left it.
struct SimDayRow {
    std::int32_t day = 0;  // the day that ended
    std::int64_t money = 0;
    std::int64_t food = 0;
    std::int64_t mana = 0;
    std::int32_t members = 0;
    double averageLevel = 0;
    std::int32_t bestLevel = 0;
    std::int32_t questsOpen = 0;
    std::int32_t clears = 0;        // quests won that day
    std::int32_t bossBeaten = 0;    // the newest boss beaten so far
    std::int64_t itemsHeld = 0;     // every item counted
    std::int64_t dayEndMicros = 0;  // wall time of the day end

    bool operator==(const SimDayRow&) const = default;
};

inline constexpr const char* kSimCsvHeader =
    "day,money,food,manastones,members,average_level,best_level,quests_open,clears,boss_beaten,items_held,day_end_us";

// One CSV line, without the line end.
std::string ToCsv(const SimDayRow& row);
// A line ToCsv wrote; nullopt for anything else.
std::optional<SimDayRow> FromCsv(const std::string& line);
