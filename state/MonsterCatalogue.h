// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>

#include "state/DataStorage.h"

namespace VarnholtClass {

// A monster as it enters a battle; the battle changes it freely.
struct Monster {
    std::int32_t monNo = 0;  // 0 marks an empty slot
    std::int32_t exp = 0;
    std::string name;
    std::int32_t hp = 0;
    std::int32_t atk = 0;
    std::int32_t def = 0;
    std::int32_t spd = 0;
};

// Makes monsters from the stat table, named in the game's language.
class MonsterData {
public:
    explicit MonsterData(const DataStorage& dataSto) : DataSto(dataSto) {}
    // A fresh monster; the default record for a number without one.
    Monster GetMonsterData(int monNo) const;

    const DataStorage& DataSto;
};

}  // namespace VarnholtClass

using VarnholtClass::Monster;
using VarnholtClass::MonsterData;

namespace MonsterCatalogue {

struct MonsterStats {
    std::int32_t monNo, exp, hp, atk, def, spd;
};

// The stat row of a monster number, nullptr when there is none.
const MonsterStats* FindStats(int monNo);
// Regular monsters of quest 1..23 (2, 3 or 4); 0 for any other quest.
int RegularMonsterCount(int questNo);

}  // namespace MonsterCatalogue
