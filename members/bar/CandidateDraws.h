// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>

#include "members/bar/CharaData.h"
#include "platform/Random.h"

// How the bar makes a candidate. Every rule draws from the given Random in a
// fixed order, so a candidate can be replayed draw by draw.

// Job by portrait: 1..8 adventurer, 9..16 warrior, 17..24 thief, 25..32
// hunter, 33..40 wizard, 41 and above gunner.
std::int32_t JobOfPortrait(std::int32_t charaNo);

// A skill for a candidate of `rank`, never one of sk1..sk3. Rank C first has
// an even chance of no skill (0). Up to rank A: 10 % rare (31..38), else
// common (1..19); rank S: 10 % rank-S (41..45), 30 % rare, 60 % common.
int GetSkill(Random& random, int rank, int sk1, int sk2, int sk3);

// The hiring price of `rank` (1 C .. 4 S) from one roll in 0..99.
std::int32_t GetMemberPrice(Random& random, int rank);

// A name from row 1..120: the male list for an odd portrait, the female list
// for an even one.
std::string GetCharaName(Random& random, std::int32_t charaNo, bool japanese);

// Generates the candidate in `c`, keeping its portrait. Draws, in order: the
// name, the rank roll, the skills with their extra rolls, the three skill
// levels, the price, the four stats (hp, atk, def, spd).
void NewMemberSet(CharaData& c, Random& random, bool japanese);
