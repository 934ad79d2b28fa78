// SPDX-License-Identifier: MIT
#include "quests/battle/MemberDefence.h"

#include <algorithm>

namespace {
constexpr std::int32_t kDrainCap = 36000;
}

std::int64_t MemberDefence::Defence() {
    std::int64_t d = m_.DefenceValue();
    if (m_.Lv(10) > 0 && m_.HpRatio() < 0.15) {
        d = PlusPercent(d, m_.Lv(10));
        ctx_.log.DefAtMoribund();
    }
    // Applied on top of the moribund bonus: 200 with level 50 in skill 10 becomes 300, then 390.
    if (m_.protection >= 1) d += static_cast<std::int64_t>(d * 0.3);
    return d;
}

bool MemberDefence::TakeAttack(std::int64_t half, std::optional<int> shieldRoll, Monster* drainer) {
    // The cap keeps the bounds of the draw below within int. With half 500 and defence 400, d is
    // 400.
    const std::int64_t d = std::min<std::int64_t>(half - Defence() / 4, 1 << 29);
    if (d < 1) {
        ctx_.log.NotDamaged(m_.rec.name);
        return false;
    }
    // The spread is about a sixteenth each way: d = 400 gives s = 27 and damage from 373 to 426.
    const std::int64_t s = d / 16 + 2;
    std::int64_t dmg = ctx_.random.Int(static_cast<int>(d - s), static_cast<int>(d + s - 1));
    // A small d can still draw nothing: d = 1 has s = 2 and a range of -1 to 2.
    if (dmg < 1) {
        ctx_.log.NotDamaged(m_.rec.name);
        return false;
    }
    if (ctx_.Roll() >= m_.monsterHit) {
        ctx_.log.Miss(m_.rec.name);
        return false;
    }
    if (ctx_.Roll() < 1) {
        dmg *= 3;
        ctx_.log.CriticalHit();
    }
    bool shield = false;
    if (m_.rec.job == 2) {
        // A roll handed in is reused, and no new one is drawn.
        const int roll = shieldRoll ? *shieldRoll : ctx_.Roll();
        shield = roll < m_.Lv(6) + 10;
    }
    if (shield) {
        dmg /= 2;
        ctx_.log.SpecialMove(m_.rec.name, 2);
    } else if (m_.Lv(8) > 0) {
        // Defense and Absolute defense never both apply.
        if (ctx_.Roll() < m_.Lv(8)) {
            dmg -= m_.Lv(8) * dmg / 100;
            ctx_.log.Defended(m_.rec.name);
        }
    } else if (m_.Lv(43) > 0 && ctx_.Roll() < m_.Lv(43)) {
        dmg = 0;
        ctx_.log.AbsoluteDefense();
    }
    if (dmg > 0) {
        // Stopping at exactly 0 matters, because the later checks compare with 0.
        m_.hp = static_cast<std::int32_t>(std::max<std::int64_t>(m_.hp - dmg, 0));
        ctx_.log.DamageToMember(dmg, m_.rec.name, m_.hp, m_.maxHp);
        if (drainer) {
            drainer->hp = static_cast<std::int32_t>(std::min<std::int64_t>(drainer->hp + dmg, kDrainCap));
            ctx_.log.LifeDrain(drainer->name, dmg);
        }
    }
    // Runs even when the damage was cut to nothing, so the healing skills can still fire. It must
    // precede the check below, which has to see a member brought back to 1 HP as standing.
    AfterDamage();
    if (m_.hp == 0) {
        ctx_.log.Defeated(m_.rec.name);
        return true;
    }
    return false;
}

void MemberDefence::AfterDamage() {
    if (m_.hp == 0) {
        if (m_.Lv(36) > 0 && ctx_.Roll() < m_.Lv(36)) {
            m_.hp = 1;
            ctx_.log.IndomitableSoul(m_.hp, m_.maxHp);
        }
        // A member at 0 HP, revived or not, gets neither of the healing skills below.
        return;
    }
    if (m_.Lv(35) > 0 && ctx_.Roll() < m_.Lv(35)) {
        const std::int64_t aid = static_cast<std::int64_t>(m_.maxHp * 0.1);
        m_.hp = static_cast<std::int32_t>(std::min<std::int64_t>(m_.hp + aid, m_.maxHp));
        ctx_.log.FirstAid(m_.rec.name, aid, m_.hp, m_.maxHp);
    }
    if (m_.Lv(45) > 0 && ctx_.Roll() < m_.Lv(45)) {
        m_.hp = m_.maxHp;
        ctx_.log.FullRecovery(m_.rec.name, m_.hp, m_.maxHp);
    }
}
