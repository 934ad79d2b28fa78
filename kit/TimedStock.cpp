// SPDX-License-Identifier: MIT
#include "kit/TimedStock.h"

#include <algorithm>

std::int32_t TimedStock::Refill(RealTime& time, PrefStore& prefs) const {
    // A damaged stock outside 0..cap counts as the nearest end.
    const std::int64_t stored = std::clamp<std::int32_t>(prefs.GetInt(stockKey, initial), 0, cap);
    // Minutes beyond `cap` cannot add more; capping them keeps the product small.
    const std::int64_t minutes = std::min<std::int64_t>(time.ElapsedMinutes(dateKey), cap);
    return static_cast<std::int32_t>(std::min<std::int64_t>(stored + minutes * perMinute, cap));
}

void TimedStock::Store(RealTime& time, PrefStore& prefs, std::int32_t stock) const {
    prefs.SetInt(stockKey, stock);
    time.Mark(dateKey);  // saves the preference store with both
}
