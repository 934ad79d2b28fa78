// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Random.h"
#include "platform/SaveStore.h"

namespace VarnholtClass {

// One adventurer of the guild, stored as JSON under "MemberData" + number.
struct MemberData {
    std::int32_t charaNo = 0;
    std::int32_t level = 1;
    std::int32_t exp = 8;
    std::int32_t rank = 0;
    std::string name;
    std::int32_t job = 0;
    std::int32_t skill1 = 0, skill2 = 0, skill3 = 0;
    std::int32_t sLv1 = 0, sLv2 = 0, sLv3 = 0;
    std::int32_t weapon = 1;
    std::int32_t armor = 1;
    std::int32_t hp = 0, atk = 0, def = 0, spd = 0;
    std::int32_t tensei = 0;
};

}  // namespace VarnholtClass

using VarnholtClass::MemberData;

// Save key of a member number: "MemberData" + number.
std::string MemberKey(std::int32_t memberNo);
// The exact stored text: 19 keys in declaration order, no spaces.
std::string MemberToJson(const MemberData& m);
// Takes every key it finds with the right type; the rest stay constructed.
// Text that is not a JSON object gives a constructed record.
MemberData MemberFromJson(const std::string& text);
// nullopt when the key is absent.
std::optional<MemberData> LoadMember(SaveStore& store, std::int32_t memberNo);
// The record, or a constructed one (level 1, no name) when it is missing.
MemberData LoadMemberOrDefault(SaveStore& store, std::int32_t memberNo);
void SaveMember(SaveStore& store, std::int32_t memberNo, const MemberData& m);
void DeleteMember(SaveStore& store, std::int32_t memberNo);

// Experience from `level` to the next; 0 below 1 or above 98.
std::int32_t GetNextLevelEXP(std::int32_t level);
// One level and four stat draws (hp, atk, def, spd in that order). `exp` is
// the caller's to set. A member at level 99 (or above) is left unchanged.
void LevelUpGrowth(MemberData& m, Random& random);

inline constexpr std::int32_t kMaxMemberLevel = 99;

// A uniform draw range, both ends included.
struct StatRange {
    std::int32_t lo = 0, hi = 0;
};
struct JobStatRanges {
    StatRange hp, atk, def, spd;
};

// Starting stats of a hired member's job (1..6); nullopt for other jobs.
std::optional<JobStatRanges> StartingStatRanges(std::int32_t job);
// Draws hp, atk, def, spd in that order from the job's starting ranges.
// Returns false (and draws nothing) for a job without starting stats.
bool DrawStartingStats(MemberData& m, Random& random);
// Per-level growth ranges with the rank bonus applied; nullopt outside 0..6.
std::optional<JobStatRanges> LevelUpRanges(std::int32_t job, std::int32_t rank);
// The guild master's first record, as the opening story writes it.
MemberData MakeGuildMaster(const std::string& name);
