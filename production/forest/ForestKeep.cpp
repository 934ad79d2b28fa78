// SPDX-License-Identifier: MIT
#include "production/forest/ForestKeep.h"

#include "state/StoredBounds.h"

namespace forest {

Levels ReadLevels(SaveStore& save) {
    return {stored_bounds::Level(save.GetInt(kQualityKey, 1), 1, kMaxLevel),
            stored_bounds::Level(save.GetInt(kPantryKey, 1), 1, kMaxLevel)};
}

int OpenPantry(SaveStore& save, PrefStore& prefs, RealTime& time, const Levels& levels, const CaseWeights& weights,
               Random& random) {
    SaveGroup group(save);
    const int stored = prefs.GetInt(kPantryFoodKey, 0);
    const int capacity = GetPantryMax(levels.pantry);
    // An overfull pantry is cut back and the minutes away pass with it full.
    const std::int64_t minutes = time.ElapsedMinutes(kLeaveDateKey);
    const int pantry = RefillPantry(stored, capacity, minutes, weights, random);
    // Only whole minutes were counted: the moment moves on by exactly those,
    // so the seconds left over still count next time.
    if (const auto left = time.Read(kLeaveDateKey); left && minutes > 0) {
        time.MarkAt(kLeaveDateKey, *left + minutes * 60 * ticks::kPerSecond);
    } else if (!left) {
        time.Mark(kLeaveDateKey);
    }
    StorePantry(prefs, pantry);
    return pantry;
}

void StorePantry(PrefStore& prefs, int pantryFood) {
    prefs.SetInt(kPantryFoodKey, pantryFood);
    prefs.Save();
}

int CollectPantry(DataStorage& data, PrefStore& prefs, int& pantryFood) {
    if (pantryFood <= 0) return 0;
    SaveGroup group(data.Store());
    const int before = data.food;
    data.food = ClampedAdd(data.food, pantryFood, DataStorage::kFoodMax);
    data.Save("food");
    const int taken = data.food - before;
    pantryFood -= taken;
    StorePantry(prefs, pantryFood);
    return taken;
}

void Leave(PrefStore& prefs, RealTime& time, ForestField& field, int& pantryFood) {
    prefs.SetFloat(kHarvestTimeKey, field.HarvestCountdown());
    pantryFood = ClampedAdd(pantryFood, field.TakeUntapped(), INT32_MAX);
    prefs.SetInt(kPantryFoodKey, pantryFood);
    time.Mark(kLeaveDateKey);  // also makes the store durable
}

Refusal CheckLevelUp(int kind, int level, const DataStorage& data) {
    if (level < 1 || level >= kMaxLevel) return Refusal::MaxLevel;
    if (data.money < GetLevelPrice(kind, level)) return Refusal::Money;
    if (data.ItemList[kBreathItem] < GetLevelBreath(kind, level)) return Refusal::Breath;
    return Refusal::None;
}

bool BuyLevel(int kind, Levels& levels, DataStorage& data, SaveStore& save) {
    int& level = levels.Of(kind);
    if (CheckLevelUp(kind, level, data) != Refusal::None) return false;
    SaveGroup group(save);
    data.money -= GetLevelPrice(kind, level);
    data.ItemList[kBreathItem] -= GetLevelBreath(kind, level);
    ++level;
    data.Save("money");
    data.Save("ItemList");
    save.SetInt(kind == kQuality ? kQualityKey : kPantryKey, level);
    return true;
}

}  // namespace forest
