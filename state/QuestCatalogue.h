// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Quest numbers: 1..23 regular, 50..52 bonus, 100 and up the boss quest.
namespace QuestCatalogue {

inline constexpr int kRegularQuestCount = 23;
inline constexpr int kBossQuest = 100;  // any state of 100 or more is the boss party

// "" for a number without a quest.
std::string_view Name(int questNo, bool japanese);
// Gold for 1..23, else 0.
int Reward(int questNo);
// Clears that fill the progress for 1..23, else 0.
int ClearsNeeded(int questNo);
// "Quest/quest" + two digits; the boss quest (100 and up) "Icon/btn_boss".
std::string Picture(int questNo);
// Clears / clears needed capped to [0, 1]; 0 for anything but 1..23.
float ClearRate(int questNo, std::int64_t clears);
// Progress in tenths of a percent, floored: 0..1000. Exact integer arithmetic.
int ProgressPermille(int questNo, std::int64_t clears);
// The progress as shown, without "%": at most one decimal, no trailing ".0".
std::string ProgressText(int permille);

}  // namespace QuestCatalogue
