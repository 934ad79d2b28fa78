// SPDX-License-Identifier: MIT
#include "quests/battle/DropSkills.h"

#include "state/ItemCatalogue.h"

bool DropSkills::Triggers(int skill) {
    // Skill 41 alone is enough: level 0 plus 5 still gives 5 in 100.
    const int chance = m_.Lv(skill) + m_.Lv(41);
    if (chance <= 0) return false;
    return ctx_.Roll() < chance;
}

void DropSkills::Food() {
    if (!Triggers(14)) return;
    const std::int64_t a = ctx_.random.Int(10, 49);
    // Same factor as Count(): 30 food at level 2 of skill 44 becomes 90.
    const std::int64_t amount = a + a * m_.Lv(44);
    drops_.Add(ItemCatalogue::kFood, amount);
    if (logged_) ctx_.log.GotFood(amount);
}

void DropSkills::Ore() {
    if (!Triggers(15)) return;
    const int t = ctx_.random.Int(0, 999);
    // Cumulative bounds out of 1000: t = 50 is past 28 but below 78, so it gives item 19.
    const int item = t < 3 ? 21 : t < 28 ? 20 : t < 78 ? 19 : t < 175 ? 18 : t < 275 ? 17 : 16;
    drops_.Add(item, Count());
    if (logged_) ctx_.log.GotOre(ctx_.data.GetItemName(item), Count());
}

void DropSkills::Seed() {
    if (!Triggers(19)) return;
    const int t = ctx_.random.Int(0, 999);
    const int item = t < 10 ? 28 : t < 40 ? 27 : t < 100 ? 25 : t < 200 ? 23 : t < 300 ? 26 : t < 500 ? 24 : 22;
    drops_.Add(item, Count());
    if (logged_) ctx_.log.GotSeed(ctx_.data.GetItemName(item), Count());
}

void DropSkills::Rare() {
    if (!Triggers(38)) return;
    const int t = ctx_.random.Int(0, 999);
    int item = 0;
    if (t < 3) item = 15;
    else if (t < 100) item = 12;
    else if (t < 550) item = ctx_.random.Int(10, 11);
    else item = ctx_.random.Int(13, 14);
    drops_.Add(item, Count());
    if (logged_) ctx_.log.GotItem(ctx_.data.GetItemName(item), item, Count());
}

void DropSkills::Manastone(bool manastoneQuest) {
    const int chance = m_.Lv(37) + m_.Lv(41);
    if (m_.Lv(37) <= 0 && m_.Lv(41) <= 0 && !manastoneQuest) return;
    // One roll serves both conditions.
    const int roll = ctx_.Roll();
    if (!((manastoneQuest && roll < 50) || roll < chance)) return;
    drops_.Add(ItemCatalogue::kManastone, Count());
    if (logged_) ctx_.log.GotManastones(Count());
}
