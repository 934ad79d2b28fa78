// SPDX-License-Identifier: MIT
#include "production/mine/MineRules.h"

#include <algorithm>

#include "kit/SiteLevelCosts.h"

namespace mine {

namespace {
// Base drop count range by growth level 1..10.
constexpr int kCount[10][2] = {{1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 5}, {3, 6}, {3, 7}, {4, 7}, {4, 8}, {5, 9}};

// `b` is a roll from 0 to 999, so the limits read as tenths of a percent. For seed 22, 0 gives Ore
// soul, 1 to 99 item 18, 100 to 399 item 17 and the rest item 16. Seed 28 has no case and yields
// manastones.
int Drop(int seed, int b) {
    if (b == 0) return kOreSoul;
    switch (seed) {
        case 22:
        case 23: return b <= 99 ? 18 : b <= 399 ? 17 : 16;
        case 24:
        case 25: return b <= 49 ? 20 : b <= 149 ? 19 : b <= 349 ? 18 : b <= 749 ? 17 : 16;
        case 26:
        case 27: return b <= 49 ? 21 : b <= 149 ? 20 : b <= 299 ? 19 : b <= 599 ? 18 : 17;
        default: return kManastone;
    }
}
}  // namespace

int BaseMineTime(int seed) {
    switch (seed) {
        case 22: return 600;
        case 23: return 1'200;
        case 24: return 3'600;
        case 25: return 7'200;
        case 26: return 10'800;
        case 27: return 21'600;
        case 28: return 28'800;
        default: return 0;
    }
}

int GetMineTime(int seed, int growthLevel) {
    double time = BaseMineTime(seed);
    const int level = std::clamp(growthLevel, 1, kMaxLevel);
    // The cast cuts the fraction at each level, not once at the end. Seed 22 at level 3 goes 600,
    // 540, 486 and is then rounded down to 480.
    for (int i = 1; i < level; ++i) time = static_cast<int>(time * 0.9);
    const int whole = static_cast<int>(time);
    const int unit = seed <= 23 ? 10 : 100;
    return whole - whole % unit;
}

std::string MineTimeText(int seconds, bool japanese) {
    const int h = seconds / 3600, m = seconds % 3600 / 60, s = seconds % 60;
    const char* H = japanese ? "時間" : " h";
    const char* M = japanese ? "分" : " m";
    const char* S = japanese ? "秒" : " s";
    // The pieces follow each other as they are, in both languages ("1 h5 m").
    if (h > 0) return std::to_string(h) + H + (m > 0 ? std::to_string(m) + M : "");
    // Zero seconds ends here too and gives "0 s", so the text is not empty.
    if (m == 0) return std::to_string(s) + S;
    return std::to_string(m) + M + (s > 0 ? std::to_string(s) + S : "");
}

std::vector<int> DrawHarvest(Random& random, int seed, int growthLevel, bool bonus) {
    int base = 1;
    // Outside levels 1 to 10 the base stays 1, which keeps the table index in range.
    if (growthLevel >= 1 && growthLevel <= 10) base = random.Int(kCount[growthLevel - 1][0], kCount[growthLevel - 1][1]);
    // Seed 23 at level 1 draws 1 or 2, which makes 3 or 6 drops, or 6 or 12 with the bonus.
    int n = seed % 2 == 0 ? base : 3 * base;
    if (bonus) n *= 2;
    std::vector<int> drops;
    drops.reserve(n);
    for (int i = 0; i < n; ++i) drops.push_back(Drop(seed, random.Int(0, 999)));
    return drops;
}

std::string HarvestSprite(int seed) {
    if (seed < 24) return "Icon/mine1";
    if (seed <= 25) return "Icon/mine2";
    if (seed <= 27) return "Icon/mine3";
    return "Icon/mine4";
}

float HarvestScale(int seed) { return seed % 2 == 0 ? 0.7f : 1.0f; }

int ShortenCost(int secondsLeft) {
    if (secondsLeft <= 0) return 0;
    // Rounds up: 300 seconds cost 1, 301 cost 2.
    return secondsLeft / 300 + (secondsLeft % 300 ? 1 : 0);
}

int GetLevelPrice(int kind, int level) { return site_levels::Price(kind, level); }
int GetLevelSoul(int kind, int level) { return site_levels::Material(kind, level); }

}  // namespace mine
