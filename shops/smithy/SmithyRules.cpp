// SPDX-License-Identifier: MIT
#include "shops/smithy/SmithyRules.h"

#include <array>

#include "kit/CountSale.h"

namespace Smithy {
namespace {

struct Cell {
    int oreCnt;
    int material;  // item number, 0 = none
    int price;
};

// Rows: the current level 1..9. Columns: jobs 0 and 1 (and any other), 2, 3, 4, 5, 6.
constexpr std::array<std::array<Cell, 6>, 9> kWeaponTable{{
    {{{5, 0, 400}, {10, 0, 500}, {4, 0, 300}, {3, 0, 400}, {3, 0, 350}, {5, 0, 600}}},
    {{{10, 37, 1200}, {20, 0, 1300}, {8, 32, 950}, {5, 40, 1100}, {3, 36, 1100}, {8, 31, 1600}}},
    {{{5, 0, 2300}, {10, 0, 2500}, {4, 0, 1850}, {3, 0, 2160}, {3, 0, 2100}, {5, 0, 3100}}},
    {{{10, 45, 4000}, {20, 0, 4400}, {8, 42, 3250}, {5, 46, 3900}, {3, 48, 3650}, {8, 41, 5400}}},
    {{{5, 0, 6700}, {10, 65, 7600}, {4, 0, 5500}, {3, 0, 6700}, {6, 0, 6380}, {5, 0, 8900}}},
    {{{10, 0, 10900}, {15, 69, 12700}, {8, 51, 9050}, {5, 54, 11100}, {6, 61, 10860}, {10, 59, 14200}}},
    {{{10, 0, 17100}, {15, 76, 20300}, {8, 0, 14400}, {8, 63, 17500}, {12, 0, 17450}, {12, 66, 22000}}},
    {{{10, 75, 26300}, {15, 89, 31700}, {8, 83, 22550}, {8, 74, 26700}, {12, 68, 27250}, {13, 85, 33300}}},
    {{{10, 93, 39500}, {15, 106, 48100}, {8, 87, 34300}, {8, 84, 40000}, {12, 73, 41480}, {15, 107, 49600}}},
}};

// Columns: jobs 0, 1, 2 (and any other), jobs 3 and 4, jobs 5 and 6.
constexpr std::array<std::array<Cell, 3>, 9> kArmorTable{{
    {{{10, 0, 600}, {5, 0, 500}, {3, 0, 400}}},
    {{{10, 38, 1800}, {5, 35, 1500}, {3, 33, 1200}}},
    {{{10, 44, 3500}, {5, 0, 2900}, {3, 0, 2300}}},
    {{{10, 53, 6100}, {5, 43, 4950}, {3, 49, 4000}}},
    {{{10, 56, 10000}, {5, 0, 8100}, {3, 0, 6700}}},
    {{{10, 70, 15900}, {5, 60, 13050}, {3, 67, 10900}}},
    {{{20, 86, 24600}, {10, 88, 20200}, {5, 0, 17100}}},
    {{{20, 94, 37300}, {10, 95, 30650}, {5, 72, 26300}}},
    {{{20, 104, 55500}, {10, 99, 45600}, {5, 91, 39500}}},
}};

// Iron at 1 and 2, Copper at 3 and 4, Silver at 5 and 6, Gold, Mithril, Orichalcum.
constexpr std::array<int, 9> kOre{16, 16, 17, 17, 18, 18, 19, 20, 21};

// Jobs 2..6 map to columns 1..5; any other job shares column 0, so the index stays inside the six
// columns.
int WeaponColumn(int job) { return job >= 2 && job <= 6 ? job - 1 : 0; }
int ArmorColumn(int job) {
    if (job == 3 || job == 4) return 1;
    if (job == 5 || job == 6) return 2;
    return 0;
}

// Null means there is no such step, and the getters turn it into 0. Job 4 with a weapon at level 3
// reads row 2, column 3: 3 ores, no material, price 2160.
const Cell* Find(int job, int equip, int level) {
    if (level < 1 || level > 9) return nullptr;
    if (equip == kWeapon) return &kWeaponTable[level - 1][WeaponColumn(job)];
    if (equip == kArmor) return &kArmorTable[level - 1][ArmorColumn(job)];
    return nullptr;
}

}  // namespace

int GetRequiredItem(int job, int equip, int level, int ind) {
    const Cell* c = Find(job, equip, level);
    if (!c) return 0;
    // The ore depends on the level alone, not on job or equipment: level 7 gives kOre[6] = 19.
    // Find has already limited the level to 1..9, which keeps this index in range.
    if (ind == 1) return kOre[level - 1];
    if (ind == 2) return c->material;
    return 0;
}

int GetRequiredItemCnt(int job, int equip, int level) {
    const Cell* c = Find(job, equip, level);
    return c ? c->oreCnt : 0;
}

int GetRequiredPrice(int job, int equip, int level) {
    const Cell* c = Find(job, equip, level);
    return c ? c->price : 0;
}

Requirement RequirementFor(int job, int equip, int level) {
    Requirement r;
    r.oreNo = GetRequiredItem(job, equip, level, 1);
    r.oreCnt = GetRequiredItemCnt(job, equip, level);
    r.materialNo = GetRequiredItem(job, equip, level, 2);
    r.materialCnt = r.materialNo > 0 ? kMaterialCount : 0;
    r.price = GetRequiredPrice(job, equip, level);
    return r;
}

// Any value other than kWeapon reads the armour, so `equip` has to be checked separately, as
// CheckUpgrade does.
int EquipLevel(const MemberData& m, int equip) { return equip == kWeapon ? m.weapon : m.armor; }

Refusal CheckUpgrade(const DataStorage& data, const MemberData& m, int equip) {
    const int level = EquipLevel(m, equip);
    // Levels outside 1..9 have no price: nothing to raise (and nothing free).
    if (level < 1 || level >= kMaxLevel || (equip != kWeapon && equip != kArmor)) return Refusal::MaxLevel;
    // The smithy's level is the highest level it can produce: at smithy level 3, equipment goes
    // from 2 to 3 but not from 3 to 4.
    if (level >= data.BlacksmithLevel) return Refusal::SmithyLevel;
    const Requirement r = RequirementFor(m.job, equip, level);
    if (count_sale::Held(data, r.oreNo) < r.oreCnt) return Refusal::Ore;
    // Without a material the number is 0, which must not be looked up as an item.
    if (r.materialNo > 0 && count_sale::Held(data, r.materialNo) < r.materialCnt) return Refusal::Material;
    if (data.money < r.price) return Refusal::Money;
    return Refusal::None;
}

Refusal Upgrade(DataStorage& data, std::int32_t memberNo, MemberData& m, int equip) {
    const Refusal refusal = CheckUpgrade(data, m, equip);
    if (refusal != Refusal::None) return refusal;
    const int level = EquipLevel(m, equip);
    // Level and costs are fixed before anything is changed, since the record's level is about to
    // move on to the next step.
    const Requirement r = RequirementFor(m.job, equip, level);
    // Item numbers index ItemList directly. The highest in the tables is 107, within the 116
    // entries that DataStorage::Load guarantees; a larger number in a table needs that minimum
    // raised too.
    data.ItemList[r.oreNo] -= r.oreCnt;
    if (r.materialNo > 0) data.ItemList[r.materialNo] -= r.materialCnt;
    data.money -= r.price;
    (equip == kWeapon ? m.weapon : m.armor) = level + 1;
    // Lives until the return, so it spans all three saves. The caller's `m` already carries the
    // new level by then.
    SaveGroup group(data.Store());
    data.Save("ItemList");
    data.Save("money");
    SaveMember(data.Store(), memberNo, m);
    return Refusal::None;
}

// Three percent per current level: 4 gives 12%, 8 gives 24%. The last step jumps to 30% instead of
// 27%.
std::string BonusAfterUpgrade(const std::string& prefix, int level) {
    if (level >= 9) return prefix + "30%";
    return prefix + std::to_string(3 * level) + "%";
}

}  // namespace Smithy
