// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

#include "platform/Random.h"
#include "state/DataStorage.h"

// Ending the next day straight from the result page.
enum class NextDayStep {
    NotEnoughFood,    // nothing happens
    OfferQuestBonus,  // the day-end bonus counter ran out: offer the bonus first
    StartNextDay,     // change to a fresh day end
};

// What the continue button does with `foodNeeded` for the next day.
NextDayStep DecideNextDay(const DataStorage& data, std::int64_t foodNeeded);

// The quest-bonus offer: accepting triples the next day's factors and
// restarts the counter at 6..15 days, declining restarts it at 15..30.
void AcceptQuestBonus(DataStorage& data, Random& random);
void DeclineQuestBonus(DataStorage& data, Random& random);
