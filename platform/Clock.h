// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

// Wall clock in 100 ns ticks since 0001-01-01 00:00:00 UTC: the unit of the
// stored timestamps, so elapsed times are plain subtraction.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowTicks() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t NowTicks() const override;
};

class FakeClock final : public Clock {
public:
    explicit FakeClock(std::int64_t ticks = 0) : ticks_(ticks) {}
    std::int64_t NowTicks() const override { return ticks_; }
    void Set(std::int64_t ticks) { ticks_ = ticks; }
    void AdvanceSeconds(double seconds) { ticks_ += static_cast<std::int64_t>(seconds * 1e7); }

private:
    std::int64_t ticks_;
};

namespace ticks {
constexpr std::int64_t kPerSecond = 10'000'000;
// Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
constexpr std::int64_t kUnixEpoch = 621'355'968'000'000'000;
// Civil date/time (UTC) to ticks; no validation beyond the arithmetic.
std::int64_t FromCivil(int year, int month, int day, int hour, int minute, int second);
// Parses "YYYY-MM-DDTHH:MM:SS"; false on anything else.
bool ParseIso(const char* text, std::int64_t& out);
}  // namespace ticks
