#pragma once
#include <string>
#include <string_view>

#include "platform/SaveStore.h"

// The opening's name entry: what a name may be, and the guild master's
// first record that it writes.
enum class NameProblem { None, Empty, TooLong };

inline constexpr int kMaxNameUnits = 12;  // UTF-16 code units

NameProblem CheckGuildMasterName(std::string_view name);
// The refusal message of a problem, "" for None.
std::string NameProblemText(NameProblem problem, bool japanese);

// Writes "MemberData0" as a new guild master named `name`, unless the record
// has already grown (level above 1 or reborn): then it stays untouched.
// Returns whether it was written.
bool WriteGuildMasterRecord(SaveStore& save, const std::string& name);
