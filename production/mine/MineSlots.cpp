// SPDX-License-Identifier: MIT
#include "production/mine/MineSlots.h"

#include <algorithm>

#include "production/mine/MineRules.h"
#include "state/StoredBounds.h"

namespace {
// The readable part of a stored list, cut or padded to ten entries; `read`
// counts the entries that came from the save.
std::vector<std::int32_t> TenEntries(SaveStore& save, const char* key, std::size_t& read) {
    // A missing key yields an empty list, so `read` is 0 and the ten entries are zeros.
    std::vector<std::int32_t> list = save.GetIntList(key, {});
    read = std::min<std::size_t>(list.size(), MineSlots::kSlotCount);
    list.resize(MineSlots::kSlotCount, 0);
    return list;
}
}  // namespace

void MineSlots::Load() {
    counter = stored_bounds::Count(prefs_.GetInt(kCounterKey, 10), mine::kBonusDrawMax);
    growth = stored_bounds::Level(save_.GetInt(kGrowthKey, 1), 1, mine::kMaxLevel);
    field = stored_bounds::Level(save_.GetInt(kFieldKey, 1), 1, mine::kMaxLevel);
    std::size_t seedsRead = 0, bonusRead = 0, timeRead = 0, maxRead = 0;
    seed = TenEntries(save_, kSeedKey, seedsRead);
    bonus = TenEntries(save_, kBonusKey, bonusRead);
    time = TenEntries(save_, kTimeKey, timeRead);
    maxTime = TenEntries(save_, kMaxTimeKey, maxRead);
    for (int k = 0; k < kSlotCount; ++k) {
        if (!mine::IsSeed(seed[k])) {
            seed[k] = 0;  // not a seed the mine knows: the slot is empty
            continue;
        }
        if (static_cast<std::size_t>(k) >= timeRead || static_cast<std::size_t>(k) >= maxRead) {
            time[k] = maxTime[k] = mine::GetMineTime(seed[k], growth);
        }
    }
}

void MineSlots::Grow(std::int64_t seconds) {
    if (seconds <= 0) return;
    for (int k = 0; k < kSlotCount; ++k) {
        if (!Usable(k) || time[k] <= 0) continue;
        // The subtraction runs in 64 bits, so a very long absence ends at 0 instead of wrapping.
        time[k] = static_cast<std::int32_t>(std::max<std::int64_t>(0, time[k] - seconds));
    }
}

void MineSlots::Tick() {
    for (int k = 0; k < kSlotCount; ++k)
        if (Usable(k) && time[k] > 0) --time[k];
}

bool MineSlots::Ripen(int slot) {
    // Clearing the full time makes this true once per planting; the next call fails on `maxTime`.
    if (Empty(slot) || maxTime[slot] < 1 || time[slot] >= 1) return false;
    maxTime[slot] = 0;
    return true;
}

void MineSlots::WriteLists() {
    save_.SetIntList(kSeedKey, seed);
    save_.SetIntList(kBonusKey, bonus);
    save_.SetIntList(kTimeKey, time);
    save_.SetIntList(kMaxTimeKey, maxTime);
    time_.Mark(kPassageKey);
}

void MineSlots::SaveLists() {
    SaveGroup group(save_);
    WriteLists();
}

bool MineSlots::Plant(int slot, int seedNo) {
    if (!Usable(slot) || !Empty(slot) || !mine::IsSeed(seedNo) || data_.ItemList[seedNo] < 1) return false;
    // The group spans both the lists and ItemList, so the seed leaves the stock in the same commit
    // that plants it.
    SaveGroup group(save_);
    seed[slot] = seedNo;
    time[slot] = maxTime[slot] = mine::GetMineTime(seedNo, growth);
    --data_.ItemList[seedNo];
    WriteLists();
    data_.Save("ItemList");
    return true;
}

std::vector<int> MineSlots::Harvest(int slot, Random& random) {
    if (!Usable(slot) || !Ready(slot)) return {};
    std::vector<int> drops = mine::DrawHarvest(random, seed[slot], growth, bonus[slot] > 0);
    int manastones = 0;
    for (int item : drops) {
        if (item == mine::kManastone) ++manastones;
        else data_.ItemList[item] = ClampedAdd(data_.ItemList[item], 1, DataStorage::kItemMax);
    }
    data_.mana = ClampedAdd(data_.mana, manastones, DataStorage::kManaMax);
    SaveGroup group(save_);
    seed[slot] = bonus[slot] = time[slot] = maxTime[slot] = 0;
    WriteLists();
    data_.Save("mana");
    data_.Save("ItemList");
    counter = std::max(counter - 1, 0);
    prefs_.SetInt(kCounterKey, counter);
    return drops;
}

int MineSlots::ShortenCost(int slot) const { return Growing(slot) ? mine::ShortenCost(time[slot]) : 0; }

bool MineSlots::Shorten(int slot, int cost) {
    // `cost` comes from the caller and is not compared with ShortenCost here; it must not be
    // negative, or mana would rise.
    if (!Usable(slot) || !Growing(slot) || data_.mana < cost) return false;
    SaveGroup group(save_);
    time[slot] = maxTime[slot] = 0;
    data_.mana -= cost;
    WriteLists();
    data_.Save("mana");
    return true;
}

void MineSlots::GrantBonus(Random& random) {
    SaveGroup group(save_);
    for (int k = 0; k < kSlotCount; ++k)
        if (Usable(k)) bonus[k] = 1;
    WriteLists();
    counter = random.Int(mine::kBonusDrawMin, mine::kBonusDrawMax);
    prefs_.SetInt(kCounterKey, counter);
}

MineSlots::Refusal MineSlots::CheckLevelUp(int kind) const {
    const int level = Level(kind);
    // The level is tested first because prices outside 1 to 9 are 0 and would pass the checks
    // below.
    if (level < 1 || level >= mine::kMaxLevel) return Refusal::MaxLevel;
    if (data_.money < mine::GetLevelPrice(kind, level)) return Refusal::Money;
    if (data_.ItemList[mine::kOreSoul] < mine::GetLevelSoul(kind, level)) return Refusal::Soul;
    return Refusal::None;
}

bool MineSlots::BuyLevel(int kind) {
    if (CheckLevelUp(kind) != Refusal::None) return false;
    // `level` refers to the member itself, so both prices must be taken before it is raised.
    int& level = kind == mine::kGrowth ? growth : field;
    SaveGroup group(save_);
    data_.money -= mine::GetLevelPrice(kind, level);
    data_.ItemList[mine::kOreSoul] -= mine::GetLevelSoul(kind, level);
    ++level;
    data_.Save("money");
    data_.Save("ItemList");
    save_.SetInt(kind == mine::kGrowth ? kGrowthKey : kFieldKey, level);
    return true;
}
