#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The limits of a count chosen in a purchase dialog: what the budget buys
// at the unit price, and how many still fit (the stock, the holding limit).
// Counts are worked out in 64 bits, so no product or sum can wrap.
struct CountLimits {
    std::int64_t price = 0;   // per unit, above 0
    std::int64_t budget = 0;  // money or manastones held
    std::int64_t fit = 0;     // most units the stock and the holding limit allow

    std::int64_t Affordable() const { return price > 0 ? budget / price : 0; }
    // count + 1 when one more is affordable and fits, else count.
    int Plus(int count) const;
    // As many as are affordable and fit (0 when even one is too dear).
    int Max() const;
    // The count for an entered number: 0 or less gives 1 (even when one is
    // not affordable); more than is affordable gives what is; then at most
    // what fits.
    int Entered(std::int64_t value) const;
};

// A whole number typed into a count field: optional spaces around an
// optional sign and digits. nullopt for anything else and for a number
// outside 32 bits, which leaves the count as it was.
std::optional<std::int32_t> ParseCount(std::string_view text);
