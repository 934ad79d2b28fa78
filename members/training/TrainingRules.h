// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>

#include "kit/CountSale.h"
#include "platform/Random.h"
#include "state/DataStorage.h"
#include "state/MemberData.h"

// The training hall's four purchases on one member, each saved at once in
// one commit: a level bought with money, a new skill for a Skill arousal
// potion, a new strength for a Skill effect potion, a rank-up try for a Rank
// up potion. A refused purchase changes and draws nothing.
namespace TrainingRules {

inline constexpr int kArousalPotion = 10;  // "Skill arousal potion"
inline constexpr int kEffectPotion = 11;   // "Skill effect potion"
inline constexpr int kRankUpPotion = 12;   // "Rank up potion"

// Count of an item held; 0 for a number outside the list.
using count_sale::Held;

// One level costs exactly the EXP the member still lacks, one gold per point.
// 0 (nothing to buy) at level 99.
std::int32_t LevelUpPrice(const MemberData& m);

enum class Outcome { Refused, Done, Failed };

// Pays LevelUpPrice, applies one level-up growth (hp, atk, def, spd draws)
// and sets exp to the new level's need; saves "money" and the record.
Outcome BuyLevel(DataStorage& data, std::int32_t memberNo, Random& random);

// The new skill of a Skill arousal: never 0 nor one of the three current
// skills (the replaced one included). The guild master (job 0) can draw
// rank-S skills at any rank; other jobs only at rank S once the boss of quest
// 18 has been beaten.
int GetSkill(Random& random, int rank, int sk1, int sk2, int sk3, int job, std::int32_t questBossMax);

// Skill arousal (`arousal`, potion 10) on slot 1..3: a new skill with a new
// strength, also into an empty slot. Skill effect change (potion 11): a new
// strength for the slot's skill; refused on an empty slot. Uses one potion;
// saves the record and "ItemList".
Outcome ChangeSkill(DataStorage& data, std::int32_t memberNo, int slot, bool arousal, Random& random);

// Rank-up try for ranks C, B, A with one Rank up potion: succeeds when a roll
// in 0..99 is below 70 - 20 x rank (50 %, 30 %, 10 %). The potion is used
// either way. Done on success, Failed on failure.
Outcome TryRankUp(DataStorage& data, std::int32_t memberNo, Random& random);
// Ranks C, B and A can try; rank S (and no rank) cannot.
bool CanTryRankUp(int rank);
// "50%", "30%", "10%" for ranks 1..3, "---" otherwise.
std::string RankUpRateText(int rank);

}  // namespace TrainingRules
