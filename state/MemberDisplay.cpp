// SPDX-License-Identifier: MIT
#include "state/MemberDisplay.h"

#include <cstdio>
#include <limits>

namespace MemberDisplay {
namespace {

struct EquipIcons {
    const char* weapon;
    const char* armor;
};

// Index = job number.
constexpr EquipIcons kEquipIcons[] = {
    /* 0 */ {"Icon/weapon1", "Icon/armor1"},
    /* 1 */ {"Icon/weapon1", "Icon/armor1"},
    /* 2 */ {"Icon/weapon2", "Icon/armor1"},
    /* 3 */ {"Icon/weapon3", "Icon/armor2"},
    /* 4 */ {"Icon/weapon4", "Icon/armor2"},
    /* 5 */ {"Icon/weapon5", "Icon/armor3"},
    /* 6 */ {"Icon/weapon6", "Icon/armor3"},
};

// An unknown job draws like the first jobs rather than no icon at all.
const EquipIcons& IconsOf(std::int32_t job) { return (job >= 0 && job <= 6) ? kEquipIcons[job] : kEquipIcons[0]; }

std::int32_t StatOf(const MemberData& m, Stat stat) {
    switch (stat) {
        case Stat::Hp: return m.hp;
        case Stat::Atk: return m.atk;
        case Stat::Def: return m.def;
        case Stat::Spd: return m.spd;
    }
    // Reached only by a value outside the enum, such as a cast integer; Boosted then works from a
    // base of 0.
    return 0;
}

}  // namespace

std::string PortraitSprite(std::int32_t charaNo) {
    char buf[32];
    // Two digits are a minimum, not a limit: 7 gives "chara07" and 123 gives "chara123". The
    // longest 32-bit number still fits the buffer.
    std::snprintf(buf, sizeof buf, "Member/chara%02d", charaNo);
    return buf;
}

std::string LevelText(std::int32_t level) { return "Lv" + std::to_string(level); }

std::string LevelDetailText(std::int32_t level, bool japanese) { return (japanese ? "Lv：" : "Lv:") + std::to_string(level); }

std::string RebirthMark(std::int32_t tensei) { return tensei >= 1 ? "+" + std::to_string(tensei) : std::string(); }

std::string RankIconSprite(std::int32_t rank) {
    return rank >= 1 ? "Icon/rank" + std::to_string(rank) : std::string("Others/NoneImage");
}

std::string WeaponIconSprite(std::int32_t job) { return IconsOf(job).weapon; }
std::string ArmorIconSprite(std::int32_t job) { return IconsOf(job).armor; }

bool IsListed(const MemberData& m) { return m.level >= 1; }

ShownStat Boosted(const MemberData& m, Stat stat) {
    const std::int32_t base = StatOf(m, stat);
    const int skill = static_cast<int>(stat);
    const std::int32_t* slotLevel = nullptr;
    // The first matching slot wins, so the same skill in two slots does not add up. With atk 155
    // and slot level 10, 1550 / 100 gives 15 and the result is 170.
    if (m.skill1 == skill) slotLevel = &m.sLv1;
    else if (m.skill2 == skill) slotLevel = &m.sLv2;
    else if (m.skill3 == skill) slotLevel = &m.sLv3;
    // Colour follows the presence of the skill, not the gain: a matching slot at level 0 still
    // shows cyan.
    if (!slotLevel) return {base, colors::White};
    // Exact integer arithmetic: stat x level / 100 truncated toward zero, in
    // 64 bits so a large stat cannot wrap; the shown value saturates at int32.
    const std::int64_t shown = base + static_cast<std::int64_t>(base) * *slotLevel / 100;
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return {static_cast<std::int32_t>(shown < lo ? lo : shown > hi ? hi : shown), colors::Cyan};
}

}  // namespace MemberDisplay
