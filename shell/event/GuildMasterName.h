// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <string_view>

#include "kit/NameEntry.h"
#include "platform/SaveStore.h"

// The opening's name entry: the shared name rule, and the guild master's
// first record that it writes.
inline NameProblem CheckGuildMasterName(std::string_view name) { return CheckName(name); }

// Writes "MemberData0" as a new guild master named `name`, unless the record
// has already grown (level above 1 or reborn): then it stays untouched.
// Returns whether it was written.
bool WriteGuildMasterRecord(SaveStore& save, const std::string& name);
