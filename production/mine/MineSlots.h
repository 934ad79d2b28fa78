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
// the stocks it moves in one commit, so a kill never plants without taking
// the seed, nor yields a harvest twice or loses it.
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

    MineSlots(DataStorage& data, SaveStore& save) : data_(data), save_(save) {}

    // Reads the levels and the four lists. A list of the wrong length keeps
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
    // `mana`), clears the slot and saves lists, "mana" and "ItemList" in one
    // commit. Empty result when the slot is not ready.
    std::vector<int> Harvest(int slot, Random& random);
    // The shortening price of a growing slot (0 otherwise).
    int ShortenCost(int slot) const;
    // Spends `cost` manastones to make a growing slot ready; false when mana
    // is short or the slot is not growing.
    bool Shorten(int slot, int cost);
    // Every usable slot's next harvest is doubled.
    void GrantBonus();

    // Level purchase (kind 1 growth, 2 field).
    enum class Refusal { None, MaxLevel, Money, Soul };
    int Level(int kind) const { return kind == mine::kGrowth ? growth : field; }
    Refusal CheckLevelUp(int kind) const;
    bool BuyLevel(int kind);

    // Saves the four lists (one commit).
    void SaveLists();

    static constexpr int kSlotCount = 10;
    int growth = 1;
    int field = 1;
    std::vector<std::int32_t> seed, bonus, time, maxTime;

private:
    void WriteLists();
    DataStorage& data_;
    SaveStore& save_;
};
