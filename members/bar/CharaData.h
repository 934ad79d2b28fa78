// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Random.h"
#include "platform/SaveStore.h"

// One candidate at the bar. Slot n (1..3) is kept under "BarCharaData" + n.
// A charaNo of 0 marks an empty slot (the candidate was hired); a job of 0 a
// candidate whose portrait is drawn but who is not generated yet.
struct CharaData {
    std::int32_t charaNo = 0;
    std::int32_t rank = 0;
    std::string name;
    std::int32_t job = 0;
    std::int32_t skill1 = 0, skill2 = 0, skill3 = 0;
    std::int32_t sLv1 = 0, sLv2 = 0, sLv3 = 0;
    std::int32_t hp = 0, atk = 0, def = 0, spd = 0;
    std::int32_t price = 0;
};

inline constexpr int kBarSlots = 3;
inline constexpr int kPortraitCount = 48;

// A new candidate as the bar constructs one: a random portrait 1..48, the
// rest empty (job 0: to be generated).
CharaData NewCandidate(Random& random);

// "BarCharaData" + slot.
std::string CharaKey(int slot);
// The exact stored text: 15 keys in declaration order, no spaces.
std::string CharaToJson(const CharaData& c);
// Every key found with the right type is taken, the rest stay as in `base`.
// nullopt when the text is not a JSON object.
std::optional<CharaData> CharaFromJson(const std::string& text, const CharaData& base = {});
// The stored candidate of a slot; nullopt when absent or unreadable.
std::optional<CharaData> LoadChara(SaveStore& store, int slot);
void SaveChara(SaveStore& store, int slot, const CharaData& c);
