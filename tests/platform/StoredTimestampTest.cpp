// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/StoredTimestamp.h"

namespace {

// 2026-01-01 00:00:00 UTC, by hand:
//   0001-01-01 .. 1970-01-01 is 719,162 days            -> 621,355,968,000,000,000 ticks
//   1970-01-01 .. 2026-01-01 is 56 * 365 + 14 leap days = 20,454 days
//     = 1,767,225,600 s                                  ->  17,672,256,000,000,000 ticks
//   sum                                                     639,028,224,000,000,000 ticks
// Stored with bit 63 set: 639,028,224,000,000,000 - 2^63
//   = 639,028,224,000,000,000 - 9,223,372,036,854,775,808 = -8,584,343,812,854,775,808
constexpr std::int64_t kNewYear2026 = 639'028'224'000'000'000;

TEST(StoredTimestamp, EncodesHandComputedMoments) {
    EXPECT_EQ(ticks::FromCivil(2026, 1, 1, 0, 0, 0), kNewYear2026);
    EXPECT_EQ(stored_timestamp::Encode(kNewYear2026), "-8584343812854775808");
    // The first moment of year 1 is 0 ticks: only the marker bit is left.
    EXPECT_EQ(stored_timestamp::Encode(0), "-9223372036854775808");
    // One second later: 10,000,000 ticks.
    EXPECT_EQ(stored_timestamp::Encode(10'000'000), "-9223372036844775808");
}

TEST(StoredTimestamp, DecodesToTheSameTicks) {
    EXPECT_EQ(stored_timestamp::Decode("-8584343812854775808"), kNewYear2026);
    EXPECT_EQ(stored_timestamp::Decode("-9223372036854775808"), 0);
    const std::int64_t t = ticks::FromCivil(2031, 7, 15, 13, 45, 9) + 1234567;
    EXPECT_EQ(stored_timestamp::Decode(stored_timestamp::Encode(t)), t);
}

TEST(StoredTimestamp, RejectsTextThatIsNotAStoredMoment) {
    for (const char* text : {"", "-", "abc", " -8584343812854775808", "-8584343812854775808 ", "-85843438128547758x",
                             "639028224000000000",     // bit 63 clear: not marked as local time
                             "-4611686018427387904",   // bits 63 and 62 both set
                             "-99999999999999999999",  // beyond 64 bits
                             "+8584343812854775808"})
        EXPECT_EQ(stored_timestamp::Decode(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
