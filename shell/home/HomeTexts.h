// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>

#include "platform/SaveStore.h"
#include "state/DataStorage.h"

// Texts of the guild home that are built from the state: the help and the
// guild information.
std::string HomeHelpText(const DataStorage& data);

// The guild level: every member with a stored record counts its level plus
// 99 for each rebirth.
std::int64_t GuildLevel(SaveStore& save, const DataStorage& data);
// "Icon/rank1" .. "Icon/rank4" by the bosses beaten.
std::string GuildRankPicture(int questBossMax);
