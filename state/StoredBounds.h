#pragma once
#include <algorithm>
#include <cstdint>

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

inline constexpr std::int32_t kBuildingTop = 10;   // dormitory and smithy
inline constexpr std::int32_t kGuildShopTop = 5;
inline constexpr std::int32_t kSiteTop = 10;       // forest and mine levels
inline constexpr std::int32_t kMostMembers = 32;   // the top dormitory's beds
inline constexpr std::int32_t kLastQuest = 23;

// Holds every level and counter of the game state to its range (after the
// start-up load).
void BoundGameState(DataStorage& d);

}  // namespace stored_bounds
