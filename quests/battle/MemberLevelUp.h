// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "state/MemberData.h"

// Gives `maxExp` experience to member `charaID` (record "MemberData" + number,
// a default record when missing), levelling up as often as it pays for, and
// saves the record. True when at least one level was gained.
bool MLevelUp(SaveStore& store, Random& random, std::int32_t charaID, std::int64_t maxExp);

// The same rule on a record already in hand; the caller saves it.
bool GainExperience(MemberData& m, Random& random, std::int64_t maxExp);
