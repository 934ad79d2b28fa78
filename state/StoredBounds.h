// SPDX-License-Identifier: MIT
#pragma once
#include <algorithm>
#include <cstdint>
#include <initializer_list>

class DataStorage;

// The ranges a level or counter read from a store is held to before any
// arithmetic uses it, one place per kind of value. A damaged or hand-edited
// save (a level of 2147483647, a counter of -2147483648) then reads as the
// nearest sound value instead of wrapping around int32 later.
namespace stored_bounds {

// A building, facility or production-site level: 1 (or 0 for "not built")
// up to its top level.
inline std::int32_t Level(std::int32_t v, std::int32_t lowest, std::int32_t top) { return std::clamp(v, lowest, top); }
// A count held or a counter that only runs between 0 and its limit.
inline std::int32_t Count(std::int32_t v, std::int32_t limit) { return std::clamp(v, 0, limit); }

// A number that names one thing of a fixed set (a skill, a rank, a portrait):
// one outside the set reads as 0, "none", rather than as some other thing.
inline std::int32_t OneOf(std::int32_t v, std::int32_t lowest, std::int32_t top) { return v < lowest || v > top ? 0 : v; }

inline constexpr std::int32_t kBuildingTop = 10;  // dormitory and smithy
inline constexpr std::int32_t kGuildShopTop = 5;
inline constexpr std::int32_t kSiteTop = 10;      // forest and mine levels
inline constexpr std::int32_t kMostMembers = 32;  // the top dormitory's beds
inline constexpr std::int32_t kLastQuest = 23;

// Member and candidate records.
inline constexpr std::int32_t kMemberTop = 99;       // the highest member level
inline constexpr std::int32_t kExpTop = 9'999'999;   // the largest step of the level table
inline constexpr std::int32_t kRankTop = 4;          // S
inline constexpr std::int32_t kSkillTop = 45;        // the last rank-S skill
inline constexpr std::int32_t kSkillLevelTop = 100;  // the strongest draw of any skill
inline constexpr std::int32_t kStatTop = 9'999'999;  // far past what thousands of rebirths reach
inline constexpr std::int32_t kEquipmentTop = 10;    // weapon and armour levels
inline constexpr std::int32_t kRebirthTop = 99'999;
inline constexpr std::int32_t kPortraitTop = 48;

// The fields a member and a bar candidate share: rank, skills with their
// levels, the four stats and the portrait. The job is left as stored: every
// job table already treats a job it does not know as having no entry.
template <class Record>
void BoundAbilities(Record& r) {
    r.rank = OneOf(r.rank, 0, kRankTop);
    for (std::int32_t* skill : {&r.skill1, &r.skill2, &r.skill3}) *skill = OneOf(*skill, 0, kSkillTop);
    for (std::int32_t* level : {&r.sLv1, &r.sLv2, &r.sLv3}) *level = Count(*level, kSkillLevelTop);
    for (std::int32_t* stat : {&r.hp, &r.atk, &r.def, &r.spd}) *stat = Count(*stat, kStatTop);
    r.charaNo = OneOf(r.charaNo, 0, kPortraitTop);
}

// Holds every level and counter of the game state to its range (after the
// start-up load).
void BoundGameState(DataStorage& d);

}  // namespace stored_bounds
