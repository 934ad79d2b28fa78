// SPDX-License-Identifier: MIT
#include "platform/Clock.h"

#include <chrono>
#include <cstdio>

std::int64_t SystemClock::NowTicks() const {
    using namespace std::chrono;
    auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // One microsecond is ten 100 ns ticks.
    return ticks::kUnixEpoch + since * 10;
}

namespace ticks {

// Days from 1970-01-01 for a proleptic Gregorian date (Howard Hinnant's algorithm).
static std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so a leap day falls at the year's end.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::int64_t FromCivil(int year, int month, int day, int hour, int minute, int second) {
    std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    std::int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
    return kUnixEpoch + secs * kPerSecond;
}

bool ParseIso(const char* text, std::int64_t& out) {
    int y, mo, d, h, mi, s;
    char tail;
    // The final %c must find nothing: six conversions mean the text ended after the seconds, while
    // a trailing Z makes seven and is refused.
    if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || y < 1) return false;
    out = FromCivil(y, mo, d, h, mi, s);
    return true;
}

}  // namespace ticks
