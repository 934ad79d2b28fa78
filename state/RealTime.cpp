// SPDX-License-Identifier: MIT
#include "state/RealTime.h"

#include <algorithm>

#include "platform/StoredTimestamp.h"

std::int64_t RealTime::Now() {
    // Read from the store every time rather than kept here: several screens
    // may hold a RealTime at once, and one that remembered an older moment
    // would otherwise write the latest moment back down. The store keeps its
    // values in memory until Save(), so the guild home's once-a-frame call
    // costs a map lookup and a number's text, not a disk read.
    const std::int64_t wall = clock_.NowTicks();
    const std::optional<std::int64_t> latest = Read(kLatestSeenKey);
    if (latest && *latest >= wall) return *latest;
    prefs_.SetString(kLatestSeenKey, stored_timestamp::Encode(wall));
    return wall;
}

std::optional<std::int64_t> RealTime::Read(const std::string& key) { return stored_timestamp::Decode(prefs_.GetString(key, "")); }

std::int64_t RealTime::ElapsedSeconds(const std::string& key) {
    const std::int64_t now = Now();
    const std::int64_t then = Read(key).value_or(now);
    return std::max<std::int64_t>(0, (now - then) / ticks::kPerSecond);
}

std::int64_t RealTime::ElapsedMinutes(const std::string& key) { return ElapsedSeconds(key) / 60; }

void RealTime::Mark(const std::string& key) { MarkAt(key, Now()); }

void RealTime::MarkAt(const std::string& key, std::int64_t ticks) {
    Now();  // the latest moment seen goes to disk with the mark
    prefs_.SetString(key, stored_timestamp::Encode(ticks));
    prefs_.Save();
}
