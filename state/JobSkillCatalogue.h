// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <string_view>

// Jobs 0..6 with their job skills, and the member skills (1..19 common,
// 31..38 rare, 41..45 rank S; 0 is an empty slot).
namespace JobSkillCatalogue {

inline constexpr int kJobCount = 7;

// "" outside 0..6.
std::string_view JobName(int job, bool japanese);
std::string_view JobSkillName(int job, bool japanese);
std::string_view JobSkillText(int job, bool japanese);

// True for the numbers that name a skill (0 included: "None").
bool IsSkill(int skill);
// The name with its level: "ATK +25%", "スタン攻撃（12%）", "Add drop +2". "" if no skill.
std::string SkillName(int skill, int sLv, bool japanese);
// "" for skill 0 and every number that is not a skill.
std::string_view SkillText(int skill, bool japanese);

}  // namespace JobSkillCatalogue
