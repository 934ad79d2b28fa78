// SPDX-License-Identifier: MIT
#include "quests/battle/BattleMember.h"

#include <algorithm>
#include <climits>

#include "state/MemberData.h"

std::array<int, BattleMember::kSkillSlots> SkillLevels(const MemberData& m) {
    std::array<int, BattleMember::kSkillSlots> lv{};
    const std::int32_t skills[3] = {m.skill1, m.skill2, m.skill3};
    const std::int32_t levels[3] = {m.sLv1, m.sLv2, m.sLv3};
    // A skill number of 0 or out of range is skipped; of duplicates, the last one wins.
    for (int k = 0; k < 3; ++k)
        if (skills[k] > 0 && skills[k] < BattleMember::kSkillSlots) lv[skills[k]] = levels[k];
    return lv;
}

std::int64_t WithEquipment(std::int64_t value, std::int32_t level) {
    // Level 10 gives 30 %, not the 27 % of the formula below. Fractions are cut: 115 becomes 125
    // at level 4 and 149 at level 10.
    if (level == 10) return value + static_cast<std::int64_t>(value * 0.3);
    if (level >= 2) return value + static_cast<std::int64_t>((level - 1) * 0.03 * value);
    return value;
}

BattleMember BattleMember::Load(SaveStore& store, std::int32_t memberNo, std::int32_t stamina) {
    BattleMember b;
    b.memberNo = memberNo;
    if (auto m = LoadMember(store, memberNo)) {
        b.rec = *m;
    } else {
        // No record: every number 0, so the member cannot fight.
        b.rec = MemberData{};
        b.rec.level = 0;
        b.rec.exp = 0;
        b.rec.weapon = 0;
        b.rec.armor = 0;
    }
    b.lv = SkillLevels(b.rec);
    const std::int64_t maxHp = PlusPercent(b.rec.hp, b.Lv(1));
    // Clamped while still 64 bit, since narrowing first could wrap.
    b.maxHp = static_cast<std::int32_t>(std::clamp<std::int64_t>(maxHp, 0, INT32_MAX));
    b.hp = b.maxHp;
    b.speed = b.BaseSpeed();
    b.stamina = stamina;
    b.monsterHit = b.rec.job == 3 ? 85 : 95;
    return b;
}

std::int64_t BattleMember::BaseSpeed() const { return PlusPercent(rec.spd, Lv(4)); }

// Equipment raises the value already raised by the skill.
std::int64_t BattleMember::AttackValue() const { return WithEquipment(PlusPercent(rec.atk, Lv(2)), rec.weapon); }

std::int64_t BattleMember::DefenceValue() const { return WithEquipment(PlusPercent(rec.def, Lv(3)), rec.armor); }
