// SPDX-License-Identifier: MIT
#include "state/MemberData.h"

#include <array>
#include <limits>

#include "platform/JsonText.h"
#include "state/StoredBounds.h"

namespace {

using json_text::Json;

using IntField = std::int32_t MemberData::*;

// Holds a pointer to member, so one loop can reach any integer field of any MemberData.
struct IntKey {
    const char* key;
    IntField field;
};

// The stored keys in declaration order; "name" sits between rank and job.
constexpr IntKey kKeysBeforeName[] = {
    {"charaNo", &MemberData::charaNo},
    {"level", &MemberData::level},
    {"exp", &MemberData::exp},
    {"rank", &MemberData::rank},
};
// An integer field is saved and loaded only if it has a row in one of these two tables. Renaming a
// key would leave the value in existing saves unread.
constexpr IntKey kKeysAfterName[] = {
    {"job", &MemberData::job},       {"skill1", &MemberData::skill1}, {"skill2", &MemberData::skill2},
    {"skill3", &MemberData::skill3}, {"sLv1", &MemberData::sLv1},     {"sLv2", &MemberData::sLv2},
    {"sLv3", &MemberData::sLv3},     {"weapon", &MemberData::weapon}, {"armor", &MemberData::armor},
    {"hp", &MemberData::hp},         {"atk", &MemberData::atk},       {"def", &MemberData::def},
    {"spd", &MemberData::spd},       {"tensei", &MemberData::tensei},
};

// Experience from level n to n + 1, for n = 1..98.
constexpr std::array<std::int32_t, 98> kNextLevelExp{
    8,       17,      32,      50,      74,      98,      136,     185,     246,     292,     348,     414,     493,     587,
    699,     831,     989,     1177,    1401,    1639,    1918,    2244,    2625,    3071,    3594,    4204,    4919,    5755,
    6734,    7744,    8906,    10241,   11778,   13544,   15576,   17912,   20599,   23689,   27242,   30784,   34786,   39308,
    44418,   50192,   56717,   64090,   72422,   81837,   92475,   102648,  113939,  126472,  140384,  155826,  172967,  191994,
    213113,  236555,  262577,  288834,  317718,  349489,  384438,  422882,  465170,  511687,  562856,  619142,  681056,  749162,
    824078,  906486,  997134,  1096847, 1206532, 1327185, 1459904, 1605894, 1766484, 1925467, 2098759, 2287648, 2493536, 2717954,
    2962570, 3229202, 3519830, 3836614, 4181910, 4558282, 4968527, 5415694, 5903107, 6434386, 7013481, 7644694, 8332717, 9999999,
};

// Starting stats of hired members by job 1..6: hp, atk, def, spd.
constexpr JobStatRanges kStartingStats[] = {
    /* 1 */ {{26, 31}, {12, 16}, {9, 13}, {8, 12}},
    /* 2 */ {{30, 35}, {14, 18}, {11, 15}, {7, 11}},
    /* 3 */ {{22, 27}, {10, 14}, {8, 12}, {11, 15}},
    /* 4 */ {{22, 27}, {14, 18}, {9, 13}, {8, 12}},
    /* 5 */ {{14, 19}, {16, 20}, {7, 11}, {8, 12}},
    /* 6 */ {{18, 23}, {14, 18}, {8, 12}, {9, 13}},
};

// Growth per level by job 0..6 before the rank bonus: hp, atk, def, spd.
constexpr JobStatRanges kLevelUpGrowth[] = {
    /* 0 */ {{12, 19}, {6, 13}, {4, 11}, {4, 11}},
    /* 1 */ {{10, 14}, {5, 10}, {4, 9}, {4, 9}},
    /* 2 */ {{16, 20}, {6, 10}, {7, 11}, {1, 5}},
    /* 3 */ {{10, 14}, {4, 8}, {3, 7}, {7, 11}},
    /* 4 */ {{10, 14}, {6, 10}, {4, 8}, {4, 8}},
    /* 5 */ {{6, 10}, {8, 12}, {2, 6}, {4, 8}},
    /* 6 */ {{8, 12}, {6, 10}, {3, 7}, {5, 9}},
};

// The key tables differ in length and so in type, hence the generic parameter.
void ReadIntKeys(const Json& obj, MemberData& m, const auto& keys) {
    for (const IntKey& k : keys) json_text::ReadInt(obj, k.key, m.*(k.field));
}

// Stats never wrap around, however long a member keeps growing.
std::int32_t AddStat(std::int32_t stat, std::int32_t gain) {
    // Summed in 64 bits so the overflow can be seen: 2147483640 + 20 is 2147483660, which is cut
    // to 2147483647. Only the upper end is checked, as the growth tables hold positive gains.
    const std::int64_t sum = static_cast<std::int64_t>(stat) + gain;
    return sum > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                          : static_cast<std::int32_t>(sum);
}

// The four draws are separate statements, which fixes their order. Reordering them would give
// different stats from the same random sequence.
void DrawStats(MemberData& m, const JobStatRanges& r, Random& random, bool add) {
    const std::int32_t hp = random.Int(r.hp.lo, r.hp.hi);
    const std::int32_t atk = random.Int(r.atk.lo, r.atk.hi);
    const std::int32_t def = random.Int(r.def.lo, r.def.hi);
    const std::int32_t spd = random.Int(r.spd.lo, r.spd.hi);
    m.hp = add ? AddStat(m.hp, hp) : hp;
    m.atk = add ? AddStat(m.atk, atk) : atk;
    m.def = add ? AddStat(m.def, def) : def;
    m.spd = add ? AddStat(m.spd, spd) : spd;
}

// A damaged record reads as the nearest sound one before any screen counts
// with it. A level below 1 stays below 1 (such a record is not listed).
void BoundRecord(MemberData& m) {
    using namespace stored_bounds;
    BoundAbilities(m);
    m.level = Level(m.level, 0, kMemberTop);
    m.exp = Count(m.exp, kExpTop);
    m.weapon = Level(m.weapon, 1, kEquipmentTop);
    m.armor = Level(m.armor, 1, kEquipmentTop);
    m.tensei = Count(m.tensei, kRebirthTop);
}

}  // namespace

// Saving, loading and deleting all build their key here; a different format would cut off members
// already stored.
std::string MemberKey(std::int32_t memberNo) { return "MemberData" + std::to_string(memberNo); }

std::string MemberToJson(const MemberData& m) {
    Json obj = Json::object();
    for (const IntKey& k : kKeysBeforeName) obj[k.key] = m.*(k.field);
    obj["name"] = m.name;
    for (const IntKey& k : kKeysAfterName) obj[k.key] = m.*(k.field);
    return json_text::Write(obj);  // broken UTF-8 in a name becomes U+FFFD, never a throw
}

MemberData MemberFromJson(const std::string& text) {
    MemberData m;
    const std::optional<Json> obj = json_text::ParseObject(text);
    if (!obj) return m;
    ReadIntKeys(*obj, m, kKeysBeforeName);
    json_text::ReadString(*obj, "name", m.name);
    ReadIntKeys(*obj, m, kKeysAfterName);
    BoundRecord(m);
    return m;
}

// Empty only when the key is absent. An entry that exists but cannot be parsed comes back as a
// default member, so a result does not prove the data was readable.
std::optional<MemberData> LoadMember(SaveStore& store, std::int32_t memberNo) {
    const std::string key = MemberKey(memberNo);
    if (!store.Has(key)) return std::nullopt;
    return MemberFromJson(store.GetString(key, ""));
}

MemberData LoadMemberOrDefault(SaveStore& store, std::int32_t memberNo) {
    return LoadMember(store, memberNo).value_or(MemberData{});
}

// Replaces the whole record, so a caller changing one field must start from the loaded member.
void SaveMember(SaveStore& store, std::int32_t memberNo, const MemberData& m) {
    store.SetString(MemberKey(memberNo), MemberToJson(m));
}

// Removes the stored record only; the roster lists in DataStorage are not touched here.
void DeleteMember(SaveStore& store, std::int32_t memberNo) { store.Delete(MemberKey(memberNo)); }

// Level 1 gives 8 and level 98 gives 9999999. From 99 on the result is 0, meaning there is no next
// level, not that it costs nothing.
std::int32_t GetNextLevelEXP(std::int32_t level) {
    if (level < 1 || level > static_cast<std::int32_t>(kNextLevelExp.size())) return 0;
    return kNextLevelExp[level - 1];
}

std::optional<JobStatRanges> StartingStatRanges(std::int32_t job) {
    // Job 0 has no row because the guild master gets fixed stats in MakeGuildMaster; hence also
    // the index of job - 1.
    if (job < 1 || job > 6) return std::nullopt;
    return kStartingStats[job - 1];
}

// The job must be set beforehand. Without a valid one the member stays unchanged and no random
// number is drawn.
bool DrawStartingStats(MemberData& m, Random& random) {
    const auto ranges = StartingStatRanges(m.job);
    if (!ranges) return false;
    DrawStats(m, *ranges, random, /*add=*/false);
    return true;
}

std::optional<JobStatRanges> LevelUpRanges(std::int32_t job, std::int32_t rank) {
    if (job < 0 || job > 6) return std::nullopt;
    // A copy, so the bonus below is added to this result and not to the shared table.
    JobStatRanges r = kLevelUpGrowth[job];
    // Ranks B, A and S grow faster; the guild master has no rank to speak of.
    const std::int32_t bonus = (job != 0 && rank >= 2 && rank <= 4) ? rank - 1 : 0;
    // Both ends move together, keeping the width of the range. A warrior of rank 4 has a bonus of
    // 3, so hp growth of 16 to 20 becomes 19 to 23.
    for (StatRange* s : {&r.hp, &r.atk, &r.def, &r.spd}) {
        s->lo += bonus;
        s->hi += bonus;
    }
    return r;
}

// Leaves the experience alone; spending it is up to the caller.
void LevelUpGrowth(MemberData& m, Random& random) {
    // 99 is the top; a level past it would have no experience table entry.
    if (m.level >= kMaxMemberLevel) return;
    m.level += 1;
    // The level has already risen here, so a job outside 0 to 6 gains the level but no stats.
    if (const auto ranges = LevelUpRanges(m.job, m.rank)) DrawStats(m, *ranges, random, /*add=*/true);
}

// Sets only the name and four fixed stats; job, level and the rest stay as MemberData initialises
// them.
MemberData MakeGuildMaster(const std::string& name) {
    MemberData m;
    m.name = name;
    m.hp = 28;
    m.atk = 14;
    m.def = 9;
    m.spd = 9;
    return m;
}
