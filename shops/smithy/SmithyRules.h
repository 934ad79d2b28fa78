// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>

#include "state/DataStorage.h"
#include "state/MemberData.h"

// The smithy's prices: raising a weapon (equip 1) or an armour (equip 2) from
// level L to L + 1 costs an ore, for some steps 5 pieces of a second
// material, and money, by the member's job. Levels run 1..10; at 10 (or any
// level outside 1..9) every requirement is 0.
namespace Smithy {

inline constexpr int kWeapon = 1;
inline constexpr int kArmor = 2;
inline constexpr int kMaxLevel = 10;
inline constexpr int kMaterialCount = 5;

// ind 1: the ore's item number; ind 2: the second material's (0 = none).
int GetRequiredItem(int job, int equip, int level, int ind);
// How many of the ore.
int GetRequiredItemCnt(int job, int equip, int level);
int GetRequiredPrice(int job, int equip, int level);

// Everything one step needs, gathered.
struct Requirement {
    int oreNo = 0, oreCnt = 0;
    int materialNo = 0, materialCnt = 0;  // 5 when a material is needed, else 0
    int price = 0;
};
Requirement RequirementFor(int job, int equip, int level);

// Why an upgrade cannot be made; the dialog draws the same reasons in red.
enum class Refusal { None, MaxLevel, SmithyLevel, Ore, Material, Money };

// The member's current level of that equipment.
int EquipLevel(const MemberData& m, int equip);
// The first reason, in the order the smithy checks them.
Refusal CheckUpgrade(const DataStorage& data, const MemberData& m, int equip);
// Takes the ore, the materials and the money and raises the level by one;
// "ItemList", "money" and the member record land in one commit, so a kill
// never takes the price without the level. Returns the refusal, if any.
Refusal Upgrade(DataStorage& data, std::int32_t memberNo, MemberData& m, int equip);

// The bonus after the upgrade from level L: "ATK+3%" .. "ATK+24%", "ATK+30%"
// from level 9 on; `prefix` is "ATK+" or "DEF+".
std::string BonusAfterUpgrade(const std::string& prefix, int level);

}  // namespace Smithy
