// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>
#include <string_view>

// The rule every name entry follows (the guild master's name in the
// opening, a member's new name in the roster).
enum class NameProblem { None, Empty, TooLong };

inline constexpr int kMaxNameUnits = 12;  // UTF-16 code units

NameProblem CheckName(std::string_view name);
// The refusal message of a problem, "" for None.
std::string NameProblemText(NameProblem problem, bool japanese);

class Widget;
namespace kit {
// A name field on a desktop: Enter confirms it like the OK button, and a
// refusal shown in `errorText` goes away once the typed name passes.
void WireNameField(Widget& field, Widget& errorText, std::function<void()> onConfirm);
}  // namespace kit
