// SPDX-License-Identifier: MIT
#pragma once
#include "kit/AwayReport.h"
#include "platform/Clock.h"
#include "platform/SaveStore.h"
#include "state/DataStorage.h"

// What time produced while the player was away, place by place, read the way
// each place's own screen reads it when it opens. It never writes a store and
// never moves a stored moment (the places' rules run on a scratch copy of the
// preference store), so opening the places afterwards gives exactly what it
// would have given without it.
AwayReport ReadAwayReport(DataStorage& data, SaveStore& save, PrefStore& prefs, const Clock& clock);
