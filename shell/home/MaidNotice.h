// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <string>

#include "state/DataStorage.h"

// The maid's notices: the queue FirstFormFlg holds three-character notices,
// oldest first, a letter and a two-digit number ("S01", "Q03", "B51").
struct Notice {
    std::string code;  // the three characters
    char letter = 0;
    int number = -1;  // -1 when the last two characters are not digits
};

// Takes the first notice off `queue` and removes every copy of it, so a
// notice queued twice is shown (and paid) once. nullopt when the queue holds
// no whole notice; a trailing fragment shorter than a notice is dropped.
std::optional<Notice> TakeNotice(std::string& queue);

// The reward for beating boss quest `questNo`.
struct BossReward {
    int amount = 0;  // manastones, and the count of the item
    int item = 0;
    int food = 0;
};
BossReward BossRewardOf(int questNo, const DataStorage& data);
// Adds the reward within the caps and saves "mana", "food" and "ItemList".
void GrantBossReward(DataStorage& data, const BossReward& reward);
// The panel's title, with the news of the shops for quests 3, 5, 10, 14, 18.
std::string BossNoticeTitle(int questNo, const DataStorage& data);

// A new facility or a bonus quest: picture and text.
struct FacilityNotice {
    const char* picture;
    const char* en;
    const char* ja;
};
// nullptr for a number without a notice.
const FacilityNotice* FindFacilityNotice(int number);
