// SPDX-License-Identifier: MIT
#pragma once
#include "platform/SaveStore.h"
#include "production/forest/ForestField.h"
#include "state/DataStorage.h"
#include "state/RealTime.h"
#include "state/StoredKeys.h"

// What the forest keeps between visits: its two levels in the save store,
// the pantry, the moment it was left and the harvest countdown in the
// preference store; and the level purchase, which spends and raises in one
// commit.
namespace forest {

inline constexpr const char* kQualityKey = stored_keys::Owned(stored_keys::Save, "Food_Level1");
inline constexpr const char* kPantryKey = stored_keys::Owned(stored_keys::Save, "Food_Level2");
inline constexpr const char* kPantryFoodKey = stored_keys::Owned(stored_keys::Prefs, "PantryFood");
inline constexpr const char* kLeaveDateKey = stored_keys::Owned(stored_keys::Prefs, "FoodLeaveDate");
inline constexpr const char* kHarvestTimeKey = stored_keys::Owned(stored_keys::Prefs, "AdsFoodTime");

struct Levels {
    int quality = 1;
    int pantry = 1;

    int& Of(int kind) { return kind == kQuality ? quality : pantry; }
    int Of(int kind) const { return kind == kQuality ? quality : pantry; }
};
Levels ReadLevels(SaveStore& save);

// The pantry as the forest opens: the stored pantry filled for the whole
// minutes since the forest was last left (a clock set back, or no stored
// moment, counts as no time away). The filled pantry and the moment are
// made durable at once, in one group, so a game killed on the forest never
// fills the pantry twice for the same minutes, nor loses them.
int OpenPantry(SaveStore& save, PrefStore& prefs, RealTime& time, const Levels& levels, const CaseWeights& weights,
               Random& random);
// Writes the pantry and makes it durable.
void StorePantry(PrefStore& prefs, int pantryFood);
// The pantry tapped: its food goes into the stock, what the stock cannot
// take (at its limit) staying in the pantry; both in one group over the two
// stores, so a kill can never pay it twice. Returns the food taken.
int CollectPantry(DataStorage& data, PrefStore& prefs, int& pantryFood);

// Leaving (closing, or the app paused on the forest): the moment, the
// harvest countdown and the pantry with the untapped pop-ups' food (beyond
// the capacity: the next opening cuts it back) are written and made durable.
void Leave(PrefStore& prefs, RealTime& time, ForestField& field, int& pantryFood);

// Why a level cannot be bought (None: it can).
enum class Refusal { None, MaxLevel, Money, Breath };
Refusal CheckLevelUp(int kind, int level, const DataStorage& data);
// Spends the price and the Breath of life and raises the level; money, the
// items and the level are saved in one commit. False (nothing changes) when
// CheckLevelUp refuses.
bool BuyLevel(int kind, Levels& levels, DataStorage& data, SaveStore& save);

}  // namespace forest
