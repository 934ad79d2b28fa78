// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <cstdint>

#include "platform/SaveStore.h"
#include "state/MemberData.h"

// One member as a battle sees them: the record, the skill levels by skill
// number, hit points, speed, stamina and the turn-start buffs.
struct BattleMember {
    static constexpr int kSkillSlots = 51;  // skill numbers 1..50

    std::int32_t memberNo = 0;
    MemberData rec;
    std::array<int, kSkillSlots> lv{};
    std::int32_t maxHp = 0;
    std::int32_t hp = 0;
    std::int64_t speed = 0;
    std::int32_t stamina = 0;
    int itemUses = 3;
    int monsterHit = 95;                          // chance that an attack on this member hits
    int strength = 0, protection = 0, haste = 0;  // member turns left
    bool levelUp = false;

    // Loads the record (a default one when missing) and builds the battle
    // values; a missing record starts with 0 HP.
    static BattleMember Load(SaveStore& store, std::int32_t memberNo, std::int32_t stamina);
    // The record's level of skill k anywhere in its three slots, else 0.
    int Lv(int skill) const { return skill > 0 && skill < kSkillSlots ? lv[skill] : 0; }
    bool Alive() const { return hp > 0; }
    double HpRatio() const { return maxHp > 0 ? static_cast<double>(hp) / maxHp : 0.0; }

    // spd with SPD +, without Haste.
    std::int64_t BaseSpeed() const;
    // The turn's attack value before special moves: ATK + and the weapon.
    std::int64_t AttackValue() const;
    // Defence against an attack before DEF at moribund and Protection.
    std::int64_t DefenceValue() const;
};

// Skill levels by skill number; a skill in two slots takes the later slot's level.
std::array<int, BattleMember::kSkillSlots> SkillLevels(const MemberData& m);
// Adds the weapon or armour bonus of equipment level `level` to `value`.
std::int64_t WithEquipment(std::int64_t value, std::int32_t level);
// value + value * pct / 100 with the division truncating.
inline std::int64_t PlusPercent(std::int64_t value, int pct) { return value + value * pct / 100; }
