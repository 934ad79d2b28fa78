// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/Random.h"

// The forest's fixed tables and draws: what each food case is worth, how
// likely the richer cases are at each quality level, how much the pantry
// holds and what the next level costs. Everything here is plain numbers, so
// the screen, the tests and the tools share one copy.
namespace forest {

inline constexpr int kBreathItem = 13;  // "Breath of life"
inline constexpr int kBreathCase = 13;  // a pop-up that is a Breath of life
inline constexpr int kMaxLevel = 10;
inline constexpr int kQuality = 1, kPantry = 2;  // the two level kinds

// Weights of cases 2 to 7, out of 1000.
using CaseWeights = std::array<int, 6>;

// Food value of a case: 1, 2, 3, 5, 10, 30, 50 for cases 1 to 7, 100 for
// case 13, 0 for anything else.
int GetFood(int foodCase);
// The weights for a quality level; any level outside 2..10 uses level 1's.
CaseWeights Food_Case(int level);
// One draw 0..999: 0 is a Breath of life, then the weights of cases 2..7 in
// order, else case 1.
int GetFoodCase(Random& random, const CaseWeights& weights);
// Pop-up picture of a case ("Icon/food3", "Item/013").
std::string FoodSprite(int foodCase);

// Pantry capacity by pantry level; 0 outside 1..10.
int GetPantryMax(int level);
// Which of BtnPantry1..5 stands for a pantry level (1..5).
int PantryButton(int level);
// "Form/Pantry" + level + "A" when it holds food or the level is above 7, else "B".
std::string PantrySprite(int level, int pantryFood);

// Price in money and in Breath of life of the level after `level` (kind 1
// quality, 2 pantry); 0 outside levels 1..9.
int GetLevelPrice(int kind, int level);
int GetLevelBreath(int kind, int level);

// The pantry after `minutesAway` minutes: at most 100 draws, each worth
// 4 x the step length in minutes x the case's food value, never above the
// capacity. A pantry already above capacity is cut back and gains nothing.
int RefillPantry(int pantryFood, int capacity, std::int64_t minutesAway, const CaseWeights& weights, Random& random);
// The least RefillPantry can give for the same minutes (every draw the
// smallest case): no draws needed, so it can be told before the forest opens.
int LeastPantry(int pantryFood, int capacity, std::int64_t minutesAway);

}  // namespace forest
