// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

#include "platform/Random.h"
#include "state/DataStorage.h"
#include "state/StoredKeys.h"

// The guild home's treasure box: it can be opened once every 15 whole
// minutes of real time, counted from the moment it was last opened.
class TreasureBoxTimer {
public:
    static constexpr int kMinutes = 15;
    // The preference key of the moment the box was last opened.
    static constexpr const char* kDateKey = stored_keys::Owned(stored_keys::Prefs, "BonusDate_Home");
    static constexpr std::int64_t kTicksPerMinute = 60LL * 10'000'000;

    enum class Change { None, Hidden, Restarted, Shown };

    // Starts counting from `openedTicks` (the stored moment of the last opening).
    void Start(std::int64_t openedTicks);
    // One frame at `nowTicks` (the game's real time, which never goes back).
    // Restarted: the opening lies after `nowTicks` (a moment stored before
    // the game kept the latest moment seen) and the timer now counts from
    // `nowTicks`; the caller stores the new moment.
    Change Update(std::int64_t nowTicks);

    bool Running() const { return bonusFlg_; }
    int TimeCheck() const { return timeCheck_; }
    std::int64_t TimeBonus() const { return timeBonus_; }

private:
    bool bonusFlg_ = false;
    int timeCheck_ = 0;
    std::int64_t timeBonus_ = 0;
};

// What one opening of the box gives.
struct TreasureReward {
    int item = 0;
    int count = 0;
    int food = 0;
    int mana = 0;
};

// Draws the item (a, b and the pick), its count, the food and the mana, in
// that order. The food scales with the newest quest's food cost and the
// guild's size; a guild without members gets none.
TreasureReward DrawTreasureReward(Random& random, const DataStorage& data);
// Adds the reward within the caps and saves "ItemList", "food" and "mana".
void GrantTreasureReward(DataStorage& data, const TreasureReward& reward);
