// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>

#include "platform/Clock.h"
#include "platform/StoredTimestamp.h"
#include "state/RealTime.h"
#include "tests/support/KillRounds.h"
#include "tests/support/KillableStores.h"

// A screen's action on a save folder at a fixed moment, cut before each of
// its writes to either store (KillRounds), the way the game would run it
// after a start: both stores opened and linked, the state loaded.
struct KillableVisit {
    static constexpr std::int64_t kNow = 639'000'000'000'000'000;  // a fixed moment in 2025
    static std::string Ago(std::int64_t seconds) { return stored_timestamp::Encode(kNow - seconds * ticks::kPerSecond); }

    struct Game {
        KillableStores& stores;
        RealTime& time;
        DataStorage& data() { return stores.data; }
    };
    using SetUp = std::function<void(SqliteStores&, DataStorage&)>;
    using Action = std::function<void(Game&)>;

    // The outcome of cutting `action` on a save made by `setUp`.
    static KillRounds::Outcome Check(const std::string& name, const SetUp& setUp, const Action& action) {
        KillRounds rounds;
        rounds.prepare = [setUp](const std::string& folder) { PrepareSave(folder, setUp); };
        rounds.run = [action](const std::string& folder, long killAt) {
            KillableStores stores(folder);
            FakeClock clock(kNow);
            RealTime time(stores.prefs, clock);
            Game game{stores, time};
            stores.Arm(killAt);
            action(game);
            return stores.Writes();
        };
        rounds.take = TakeBothStores;
        return rounds.Check(name);
    }
};
