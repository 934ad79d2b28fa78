// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "production/mine/MineRules.h"
#include "state/DataStorage.h"
#include "state/RealTime.h"
#include "state/StoredKeys.h"

// The mine's ten slots as the save keeps them ("arMineSeedNo",
// "arMineBonus", "arMineTime", "arMineMaxTime") and everything that changes
// them: growth for the time away, planting, harvesting, shortening, the
// double-yield bonus and the two levels. Each change saves the lists with
// the stocks it moves and the moment they count from ("MinePassageTime"),
// and the harvest counter with the harvest or the bonus, in one group over
// both stores: so a kill never plants without taking the seed, yields a
// harvest or a bonus twice, loses one, or counts the time away twice.
class MineSlots {
public:
    static constexpr const char* kSeedKey = stored_keys::Owned(stored_keys::Save, "arMineSeedNo");
    static constexpr const char* kBonusKey = stored_keys::Owned(stored_keys::Save, "arMineBonus");
    static constexpr const char* kTimeKey = stored_keys::Owned(stored_keys::Save, "arMineTime");
    static constexpr const char* kMaxTimeKey = stored_keys::Owned(stored_keys::Save, "arMineMaxTime");
    static constexpr const char* kGrowthKey = stored_keys::Owned(stored_keys::Save, "Mine_Level1");
    static constexpr const char* kFieldKey = stored_keys::Owned(stored_keys::Save, "Mine_Level2");
    static constexpr const char* kPassageKey = stored_keys::Owned(stored_keys::Prefs, "MinePassageTime");
    static constexpr const char* kCounterKey = stored_keys::Owned(stored_keys::Prefs, "AdsMineCnt");

    MineSlots(DataStorage& data, SaveStore& save, PrefStore& prefs, RealTime& time)
        : data_(data), save_(save), prefs_(prefs), time_(time) {}

    // Reads the levels, the four lists and the harvest counter (a damaged
    // counter counts as the nearest of 0 and its largest draw). A list of the wrong length keeps
    // its readable first entries (ten zeros where none are readable); a
    // planted seed whose times were lost grows again from its full time, so
    // nothing planted is lost and nothing is ready for free.
    void Load();

    // Whole seconds of growth for every planted usable slot (never below 0).
    void Grow(std::int64_t seconds);
    // The one-second tick: every usable slot with time left loses a second.
    void Tick();

    bool Usable(int slot) const { return slot >= 0 && slot < field && slot < kSlotCount; }
    bool Empty(int slot) const { return seed[slot] < 1; }
    // Planted and grown: the harvest button shows.
    bool Ready(int slot) const { return !Empty(slot) && (maxTime[slot] <= 0 || time[slot] < 1); }
    bool Growing(int slot) const { return !Empty(slot) && !Ready(slot); }
    // A growing slot whose time ran out becomes ready (its full time is
    // cleared); true when it just did.
    bool Ripen(int slot);

    // Plants `seedNo` in an empty usable slot when one is in stock; saves
    // the lists and ItemList together. False when refused.
    bool Plant(int slot, int seedNo);
    // Harvests a ready slot: draws the drops, adds them (manastones to
    // `mana`), clears the slot, lowers the counter and saves lists, "mana",
    // "ItemList" and the counter in one group. Empty result when the slot is
    // not ready.
    std::vector<int> Harvest(int slot, Random& random);
    // The shortening price of a growing slot (0 otherwise).
    int ShortenCost(int slot) const;
    // Spends `cost` manastones to make a growing slot ready; false when mana
    // is short or the slot is not growing.
    bool Shorten(int slot, int cost);
    // Every usable slot's next harvest is doubled and the counter drawn
    // anew (6..12), in one group.
    void GrantBonus(Random& random);
    // The bonus is offered once the counter has run down.
    bool BonusOffered() const { return counter < 1; }

    // Level purchase (kind 1 growth, 2 field).
    enum class Refusal { None, MaxLevel, Money, Soul };
    int Level(int kind) const { return kind == mine::kGrowth ? growth : field; }
    Refusal CheckLevelUp(int kind) const;
    bool BuyLevel(int kind);

    // Saves the four lists with the moment they count from (on leaving).
    void SaveLists();

    static constexpr int kSlotCount = 10;
    int growth = 1;
    int field = 1;
    int counter = 10;  // harvests until the double-yield bonus is offered
    std::vector<std::int32_t> seed, bonus, time, maxTime;

private:
    // The four lists and the moment: the stored times count from it.
    void WriteLists();
    DataStorage& data_;
    SaveStore& save_;
    PrefStore& prefs_;
    RealTime& time_;
};
