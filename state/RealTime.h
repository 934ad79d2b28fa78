// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/SaveStore.h"
#include "state/StoredKeys.h"

// Real time as the game's rules count it: the moments screens keep in the
// preference store ("BonusDate_Home", "GuildShopDate", ...) and the time that
// passed since them.
//
// Time that has once been counted is never counted again: "now" never goes
// behind the latest wall-clock moment the game has seen, so setting the
// clock back and forward again gives nothing, and a moment stored while the
// clock was set back counts from where the clock had already been. The clock
// counts UTC ticks, so a change of time zone alone moves nothing.
//
// The latest moment seen is written with every Mark (durable at once) and
// with the screens' own saves of the preference store; a moment seen but
// never marked was never paid for, so losing it to a kill costs nothing.
class RealTime {
public:
    RealTime(PrefStore& prefs, const Clock& clock) : prefs_(prefs), clock_(clock) {}

    // The effective now in ticks: the wall clock, or the latest moment seen
    // when the wall clock is behind it.
    std::int64_t Now();
    // The stored moment under `key`; nullopt when missing or unreadable.
    std::optional<std::int64_t> Read(const std::string& key);
    // Whole seconds / minutes from the moment under `key` to now, never
    // negative. A missing or unreadable moment counts as now (0).
    std::int64_t ElapsedSeconds(const std::string& key);
    std::int64_t ElapsedMinutes(const std::string& key);
    // Stores `ticks` (default: now) under `key` and makes the preference
    // store durable before returning (inside a save group: with the group),
    // so a reward granted after this call, or in the same group, can never
    // be granted again by a kill.
    void Mark(const std::string& key);
    void MarkAt(const std::string& key, std::int64_t ticks);

    static constexpr const char* kLatestSeenKey = stored_keys::Owned(stored_keys::Prefs, "RealTime_LatestSeen");

private:
    PrefStore& prefs_;
    const Clock& clock_;
};
