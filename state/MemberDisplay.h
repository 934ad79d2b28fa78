// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>

#include "platform/Widget.h"
#include "state/MemberData.h"

// How every member list draws a member: sprites, level and rebirth texts,
// equipment icons, and stats raised by the stat skills.
namespace MemberDisplay {

// "Member/chara" + charaNo in two digits.
std::string PortraitSprite(std::int32_t charaNo);
// "Lv" + level, as in list nodes (also the equipment icons' caption).
std::string LevelText(std::int32_t level);
// "Lv:" / "Lv：" + level, as in detail panels.
std::string LevelDetailText(std::int32_t level, bool japanese);
// "+" + tensei from one rebirth on, else "".
std::string RebirthMark(std::int32_t tensei);
// "Icon/rank" + rank from rank 1 on, else "Others/NoneImage".
std::string RankIconSprite(std::int32_t rank);
// Weapon and armour icon by job ("Icon/weapon1".."6", "Icon/armor1".."3").
std::string WeaponIconSprite(std::int32_t job);
std::string ArmorIconSprite(std::int32_t job);
// Records below level 1 are not shown in member lists.
bool IsListed(const MemberData& m);

enum class Stat { Hp = 1, Atk = 2, Def = 3, Spd = 4 };  // = the skill that raises it

struct ShownStat {
    std::int32_t value = 0;
    Color color = colors::White;  // cyan when a stat skill raised it
    std::string Text() const { return std::to_string(value); }
};

// The stat plus stat x (skill level / 100), truncated; the stored stat is untouched.
ShownStat Boosted(const MemberData& m, Stat stat);

}  // namespace MemberDisplay
