// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "platform/Random.h"

// How strong a skill is when a member gets it, at the bar or in training:
// one roll in 0..999 picks a tier (32 %, 25 %, 20 %, 15 %, 8 %), then the
// strength is drawn within that tier's bounds. A tier of a single value needs
// no second draw. Numbers that are no skill (0 included) still make the tier
// roll and have strength 0, so a candidate's draws keep their order.
int GetSkillLevel(Random& random, int skill);

// The strengths a skill can have, as the training hall shows them: "1~50",
// "1~3"; "" for a number that is not a skill.
std::string GetSkillRange(int skill);
