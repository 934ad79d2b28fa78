// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

// The game's numbers, named once: quest numbers as members' states carry
// them, jobs and skills.
namespace game {

// A member's state: 0 waiting, 1..23 on a regular quest, 50..52 on the bonus
// quest, 100 and above in the boss party.
inline constexpr std::int32_t kWaiting = 0;
inline constexpr std::int32_t kFirstQuest = 1;
inline constexpr std::int32_t kLastQuest = 23;
inline constexpr std::int32_t kFirstBonusQuest = 50;
inline constexpr std::int32_t kLastBonusQuest = 52;
inline constexpr std::int32_t kBossState = 100;  // the boss button passes this one
inline constexpr int kBossPartyMax = 5;

constexpr bool IsRegularQuest(std::int32_t state) { return state >= kFirstQuest && state <= kLastQuest; }
constexpr bool IsBonusQuest(std::int32_t state) { return state >= kFirstBonusQuest && state <= kLastBonusQuest; }
constexpr bool IsBossState(std::int32_t state) { return state >= kBossState; }

// The reincarnation shop opens with the 15th quest.
inline constexpr std::int32_t kRebirthShopQuest = 15;
constexpr bool RebirthShopOpen(std::int32_t questListMax) { return questListMax >= kRebirthShopQuest; }

// Jobs: 0 is the guild master's alone, hired members have 1..6.
enum Job : std::int32_t {
    kGuildMaster = 0,
    kAdventurer = 1,
    kWarrior = 2,
    kThief = 3,
    kHunter = 4,
    kWizard = 5,
    kGunner = 6,
};
inline constexpr std::int32_t kFirstHiredJob = kAdventurer;
inline constexpr std::int32_t kLastJob = kGunner;

// Skills: 0 an empty slot; common 1..19, rare 31..38, rank S 41..45.
enum Skill : std::int32_t {
    kNoSkill = 0,
    kSkillHp = 1,
    kSkillAtk = 2,
    kSkillDef = 3,
    kSkillSpd = 4,
    kSkillCritical = 5,
    kSkillSpecialMove = 6,
    kSkillStun = 7,
    kSkillDefense = 8,
    kSkillMoribundAtk = 9,
    kSkillMoribundDef = 10,
    kSkillStrength = 11,
    kSkillProtection = 12,
    kSkillHaste = 13,
    kSkillFoodDrop = 14,
    kSkillOreDrop = 15,
    kSkillWeaponBreak = 16,
    kSkillArmorBreak = 17,
    kSkillSpeedBreak = 18,
    kSkillSeedDrop = 19,
    kSkillAddDamage = 31,
    kSkillQuestReward = 32,
    kSkillExp = 33,
    kSkillDropRate = 34,
    kSkillFirstAid = 35,
    kSkillIndomitable = 36,
    kSkillManastoneDrop = 37,
    kSkillRareDrop = 38,
    kSkillSweeper = 41,
    kSkillTwiceAttack = 42,
    kSkillAbsoluteDefense = 43,
    kSkillAddDrop = 44,  // its level is a count, every other level a percentage
    kSkillFullRecovery = 45,
};

}  // namespace game
