// SPDX-License-Identifier: MIT
#pragma once
#include "state/DataStorage.h"

// The quest board calls the boss of the newest quest once its progress is
// full, unless a boss is already called or that boss is beaten. Returns
// whether it called one now (then "QuestBossID" is saved).
bool CallDueBoss(DataStorage& data);
