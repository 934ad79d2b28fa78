// SPDX-License-Identifier: MIT
#include "production/forest/ForestRules.h"

#include <algorithm>

#include "kit/SiteLevelCosts.h"

namespace forest {

namespace {
constexpr CaseWeights kWeights[] = {
    {100, 0, 0, 0, 0, 0},           // 1
    {300, 50, 0, 0, 0, 0},          // 2
    {300, 100, 50, 0, 0, 0},        // 3
    {300, 150, 100, 0, 0, 0},       // 4
    {300, 200, 150, 50, 0, 0},      // 5
    {250, 250, 200, 100, 0, 0},     // 6
    {200, 200, 250, 150, 20, 0},    // 7
    {150, 200, 250, 200, 50, 0},    // 8
    {150, 200, 300, 200, 60, 20},   // 9
    {100, 200, 300, 250, 100, 50},  // 10
};
constexpr int kPantryMax[] = {100, 500, 1'000, 3'000, 5'000, 7'500, 10'000, 20'000, 30'000, 50'000};
}  // namespace

int GetFood(int foodCase) {
    switch (foodCase) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 3;
        case 4: return 5;
        case 5: return 10;
        case 6: return 30;
        case 7: return 50;
        case 13: return 100;
        default: return 0;
    }
}

CaseWeights Food_Case(int level) { return kWeights[level >= 2 && level <= 10 ? level - 1 : 0]; }

int GetFoodCase(Random& random, const CaseWeights& weights) {
    const int a = random.Int(0, 999);
    if (a == 0) return kBreathCase;
    int sum = 0;
    for (int i = 0; i < 6; ++i) {
        // With level 2's weights {300, 50}, a draw of 320 passes 300 but not 350 and gives case 3.
        sum += weights[i];
        if (a < sum) return i + 2;
    }
    return 1;
}

std::string FoodSprite(int foodCase) {
    if (foodCase == kBreathCase) return "Item/013";
    return "Icon/food" + std::to_string(foodCase);
}

int GetPantryMax(int level) { return level >= 1 && level <= 10 ? kPantryMax[level - 1] : 0; }

int PantryButton(int level) {
    if (level <= 2) return 1;
    if (level == 3) return 2;
    if (level == 4) return 3;
    if (level <= 7) return 4;
    return 5;
}

std::string PantrySprite(int level, int pantryFood) {
    return "Form/Pantry" + std::to_string(level) + (pantryFood > 0 || level > 7 ? "A" : "B");
}

int GetLevelPrice(int kind, int level) { return site_levels::Price(kind, level); }
int GetLevelBreath(int kind, int level) { return site_levels::Material(kind, level); }

namespace {
// The shortest step for which the steps number at most 100.
std::int64_t StepOf(std::int64_t minutesAway) { return minutesAway / 101 + 1; }
}  // namespace

int LeastPantry(int pantryFood, int capacity, std::int64_t minutesAway) {
    if (pantryFood > capacity) return capacity;
    if (minutesAway <= 0) return pantryFood;
    const std::int64_t step = StepOf(minutesAway);
    // Every draw is worth at least the smallest case, 1 food.
    const std::int64_t least = pantryFood + (minutesAway / step) * 4 * step;
    return static_cast<int>(std::min<std::int64_t>(least, capacity));
}

int RefillPantry(int pantryFood, int capacity, std::int64_t minutesAway, const CaseWeights& weights, Random& random) {
    if (pantryFood > capacity) return capacity;
    if (minutesAway <= 0) return pantryFood;
    const std::int64_t step = StepOf(minutesAway);
    const std::int64_t steps = minutesAway / step;
    const std::int64_t worth = 4 * step;
    std::int64_t pantry = pantryFood;
    for (std::int64_t k = 0; k < steps; ++k) {
        pantry += worth * GetFood(GetFoodCase(random, weights));
        if (pantry > capacity) return capacity;
    }
    return static_cast<int>(pantry);
}

}  // namespace forest
