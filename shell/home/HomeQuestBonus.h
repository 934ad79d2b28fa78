// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Random.h"
#include "state/DataStorage.h"

// The quest-bonus offer the guild home makes when the day-end bonus counter
// has run out: accepting triples the next day's factors and restarts the
// counter at 10..20 days, declining restarts it at 25..40. (The result
// page's own offer has shorter ranges.)
namespace home_bonus {

void Accept(DataStorage& data, Random& random);
void Decline(DataStorage& data, Random& random);

}  // namespace home_bonus
