// SPDX-License-Identifier: MIT
#include "quests/battle/MemberTurn.h"

#include <algorithm>
#include <climits>

namespace {

// A list too short to hold the item counts as none in stock.
std::int32_t Held(const std::vector<std::int32_t>& items, int itemNo) {
    return itemNo < static_cast<int>(items.size()) ? items[itemNo] : 0;
}

// Each row checks its items in order; the last one is taken unchecked.
struct HealingRow {
    std::int64_t below;  // missing HP below this
    int order[5];
};
constexpr HealingRow kHealingRows[] = {
    {100, {1, 2, 3, 4, 5}}, {300, {2, 3, 4, 5, 1}}, {600, {3, 4, 5, 2, 1}}, {1200, {4, 5, 3, 2, 1}}, {INT64_MAX, {5, 4, 3, 2, 1}},
};

// Hit chance of a member's strike by job.
int StrikeHitChance(int job) {
    switch (job) {
        case 2: return 80;
        case 3: return 98;
        case 4: return 95;
        case 5: return 100;
        default: return 95;
    }
}

std::int32_t Scaled(std::int32_t v, double factor) { return static_cast<std::int32_t>(v * factor); }

}  // namespace

// HP may end below zero, so callers test for 0 or less.
void Hurt(std::int32_t& hp, std::int64_t dmg) {
    hp = static_cast<std::int32_t>(std::max<std::int64_t>(static_cast<std::int64_t>(hp) - dmg, INT32_MIN));
}

// With 450 HP missing the third row applies: items 3, 4, 5 and 2 are tried, then 1 is returned.
// That last one needs no check, because a stock of at least one must lie there if the other four
// are empty.
int PickHealingItem(std::int64_t missing, const std::vector<std::int32_t>& itemList) {
    for (const HealingRow& row : kHealingRows) {
        if (missing >= row.below) continue;
        for (int k = 0; k < 4; ++k)
            if (Held(itemList, row.order[k]) >= 1) return row.order[k];
        return row.order[4];
    }
    return 5;
}

bool MemberTurn::UseHealingItem() {
    std::vector<std::int32_t>& items = ctx_.data.ItemList;
    std::int64_t stock = 0;
    // Negative counts are taken as 0 so that they cannot cancel out items really held.
    for (int k = 1; k <= 5; ++k) stock += std::max(Held(items, k), 0);
    if (m_.itemUses < 1 || m_.HpRatio() >= 0.3 || stock < 1) return false;
    const int item = PickHealingItem(static_cast<std::int64_t>(m_.maxHp) - m_.hp, items);
    // Taken straight from the guild's list, so the next member finds one fewer.
    if (item < static_cast<int>(items.size())) items[item] -= 1;
    static constexpr std::int64_t kHeal[] = {0, 100, 300, 600, 1200};
    // Item 5 has no entry in kHeal, so it must be tested first; it restores everything. With 250
    // of 1000 HP, item 3 gives 850 and item 4 stops at 1000.
    const std::int64_t healed = item == 5 ? m_.maxHp : std::min<std::int64_t>(m_.hp + kHeal[item], m_.maxHp);
    m_.hp = static_cast<std::int32_t>(healed);
    m_.itemUses -= 1;
    ctx_.log.UsedItem(m_.rec.name, ctx_.data.GetItemName(item), m_.hp, m_.maxHp);
    return true;
}

TurnAttack MemberTurn::StartAttack(std::int64_t attack, int r) {
    TurnAttack t{attack, false};
    const int move = m_.Lv(6);
    switch (m_.rec.job) {
        case 0:
            if (r < move + 5) {
                t.value += static_cast<std::int64_t>(static_cast<double>(t.value) * ctx_.guildCount / 20.0);
                ctx_.log.SpecialMove(m_.rec.name, 0);
            }
            break;
        case 1:
            if (r < move + 5) {
                t.value = static_cast<std::int64_t>(t.value * static_cast<double>(ctx_.random.Real(1.5f, 2.0f)));
                ctx_.log.SpecialMove(m_.rec.name, 1);
            }
            break;
        case 5:
            if (r < move + 30) {
                t.value = static_cast<std::int64_t>(t.value * 1.3);
                t.attackAll = true;
                ctx_.log.SpecialMove(m_.rec.name, 5);
            }
            break;
        default: break;
    }
    Buffs(t.value);
    return t;
}

void MemberTurn::Buffs(std::int64_t& a) {
    if (m_.Lv(9) > 0 && m_.HpRatio() < 0.15) {
        a = PlusPercent(a, m_.Lv(9));
        ctx_.log.AtkAtMoribund();
    }
    // A buff counts the member turns it still lasts; the turn that finds it at
    // 1 only reports that it has worn off.
    if (m_.Lv(11) > 0) {
        // The draw gives the number of boosted attacks, this one included. A draw of 2 boosts now
        // and on the next turn, which leaves 1; the turn after that only reports the end. Turns
        // spent on an item do not reach this code and leave the counter alone.
        if (m_.strength == 0) {
            if (ctx_.Roll() < m_.Lv(11)) {
                ctx_.log.StrengthOn();
                m_.strength = ctx_.random.Int(2, 5);
                a += static_cast<std::int64_t>(a * 0.3);
            }
        } else if (m_.strength == 1) {
            ctx_.log.StrengthOff();
            m_.strength = 0;
        } else {
            m_.strength -= 1;
            a += static_cast<std::int64_t>(a * 0.3);
        }
    }
    if (m_.Lv(12) > 0) {
        if (m_.protection == 0) {
            if (ctx_.Roll() < m_.Lv(12)) {
                ctx_.log.ProtectionOn();
                // Only the counter changes here; MemberDefence reads it and raises defence while
                // it is at least 1.
                m_.protection = ctx_.random.Int(2, 5);
            }
        } else if (m_.protection == 1) {
            ctx_.log.ProtectionOff();
            m_.protection = 0;
        } else {
            m_.protection -= 1;
        }
    }
    if (m_.Lv(13) > 0) {
        if (m_.haste == 0) {
            if (ctx_.Roll() < m_.Lv(13)) {
                ctx_.log.HasteOn();
                m_.haste = ctx_.random.Int(2, 5);
                // Speed is raised once, at the start, so later turns do not compound it.
                m_.speed += static_cast<std::int64_t>(m_.speed * 0.3);
            }
        } else if (m_.haste == 1) {
            ctx_.log.HasteOff();
            m_.haste = 0;
            // Recomputed rather than divided back, which leaves no rounding error.
            m_.speed = m_.BaseSpeed();
        } else {
            m_.haste -= 1;
        }
    }
}

void MemberTurn::DealWithAddDamage(Monster& target, std::int64_t dmg) {
    Hurt(target.hp, dmg);
    ctx_.log.DamageTo(dmg, target.name);
    if (m_.Lv(31) > 0) {
        // A percentage of the blow: 200 damage at level 15 adds 30.
        const std::int64_t extra = m_.Lv(31) * dmg / 100;
        Hurt(target.hp, extra);
        ctx_.log.AddDamage(extra, target.name);
    }
}

bool MemberTurn::Strike(Monster& target, std::int64_t& gauge, BreakFlags& breaks, std::int64_t base, int r) {
    // Kept well inside int for the draws; no real member comes near it.
    const std::int64_t d = std::min<std::int64_t>(base - target.def / 4, 1 << 29);
    if (d < 1) {
        ctx_.log.NotDamaged(target.name);
        return false;
    }
    // Attack base 200 against def 200 gives d = 150 and s = 11, so damage runs from 139 to 160.
    const std::int64_t s = d / 16 + 2;
    auto drawDamage = [&] {
        return static_cast<std::int64_t>(ctx_.random.Int(static_cast<int>(d - s), static_cast<int>(d + s - 1)));
    };
    // Drawn even for the multi-hit move below, which uses this value only to pass the check and
    // then draws afresh for each hit.
    std::int64_t dmg = drawDamage();
    if (dmg < 1) {
        ctx_.log.NotDamaged(target.name);
        return false;
    }
    const int move = m_.Lv(6);
    if (m_.rec.job == 6 && r < move + 10) {
        ctx_.log.SpecialMove(m_.rec.name, 6);
        const int hits = ctx_.random.Int(1, 6);
        // Each hit does half of its own draw. The loop does not stop when the target falls.
        for (int k = 0; k < hits; ++k) DealWithAddDamage(target, drawDamage() / 2);
        return true;
    }
    if (m_.rec.job == 4 && r < move + 10) {
        ctx_.log.SpecialMove(m_.rec.name, 4);
        // Both blows use the same damage. Like the move above, this returns before the hit,
        // critical and break rolls.
        DealWithAddDamage(target, dmg);
        DealWithAddDamage(target, dmg);
        return true;
    }
    if (ctx_.Roll() >= StrikeHitChance(m_.rec.job)) {
        ctx_.log.Miss(target.name);
        return false;
    }
    // The added 1 gives members without skill 5 a chance of 1 in 100.
    if (ctx_.Roll() < m_.Lv(5) + 1) {
        dmg *= 3;
        ctx_.log.CriticalHit();
    }
    Hurt(target.hp, dmg);
    if (m_.Lv(42) > 0 && ctx_.Roll() < m_.Lv(42)) {
        // A critical is already included in dmg, so the second blow is tripled too.
        Hurt(target.hp, dmg);
        ctx_.log.TwiceAttack(target.name);
        ctx_.log.DamageTo(dmg, target.name);
    }
    ctx_.log.DamageTo(dmg, target.name);
    if (m_.Lv(31) > 0) {
        const std::int64_t extra = m_.Lv(31) * dmg / 100;
        Hurt(target.hp, extra);
        ctx_.log.AddDamage(extra, target.name);
    }
    // A target already down is not stunned or broken.
    if (target.hp > 0) AfterHit(target, gauge, breaks);
    return true;
}

void MemberTurn::AfterHit(Monster& target, std::int64_t& gauge, BreakFlags& breaks) {
    if (m_.Lv(7) > 0 && ctx_.Roll() < m_.Lv(7)) {
        // Sets the target back by its current speed, before a speed break in this same hit can
        // lower it.
        gauge -= target.spd;
        ctx_.log.Stunned(target.name);
    }
    const double f = ctx_.BreakFactor();
    // The roll stands before the flag test, so a stat that is already broken still uses up a draw.
    if (m_.Lv(16) > 0 && ctx_.Roll() < m_.Lv(16) && !breaks.weapon) {
        target.atk = Scaled(target.atk, f);
        breaks.weapon = true;
        ctx_.log.WeaponBroken(target.name);
    }
    if (m_.Lv(17) > 0 && ctx_.Roll() < m_.Lv(17) && !breaks.armor) {
        target.def = Scaled(target.def, f);
        breaks.armor = true;
        ctx_.log.ArmorBroken(target.name);
    }
    if (m_.Lv(18) > 0 && ctx_.Roll() < m_.Lv(18) && !breaks.speed) {
        target.spd = Scaled(target.spd, f);
        breaks.speed = true;
        ctx_.log.SpeedBroken(target.name);
    }
}
