// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>

#include "platform/SaveStore.h"
#include "state/RealTime.h"

// A shop's stock that refills over real time while the shop is closed (the
// general store's food, the exchange's food packs). It is worked out once
// when the shop opens and lives in memory while the shop is open; leaving,
// pausing and every purchase store it with the moment, so time spent in the
// shop adds nothing and a kill never gives back the stock a purchase took.
struct TimedStock {
    const char* dateKey;   // stored moment of the last save
    const char* stockKey;  // the stock at that moment
    std::int32_t initial;  // the stock of a first visit
    std::int32_t perMinute;
    std::int32_t cap;

    // The stock now: the stored stock plus perMinute for every whole minute
    // since its moment, at most `cap`, never below 0. A missing moment, or a
    // clock set back, adds nothing.
    std::int32_t Refill(RealTime& time, PrefStore& prefs) const;
    // Stores `stock` with the current moment and makes both durable.
    void Store(RealTime& time, PrefStore& prefs, std::int32_t stock) const;
    // Runs `sale` (a purchase that may take from `stock`, returning what was
    // bought or nothing) and, when it bought, stores the stock it leaves:
    // the goods, the price and the stock land in one group.
    template <class Sale>
    auto Sell(SaveStore& save, RealTime& time, PrefStore& prefs, std::int32_t& stock, Sale&& sale) const {
        SaveGroup group(save);
        auto bought = sale();
        if (bought) Store(time, prefs, stock);
        return bought;
    }
};
