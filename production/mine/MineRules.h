// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

#include "platform/Random.h"

// The mine's fixed tables and draws: growth times by seed and level, the
// time text, the harvest's drops, the shortening price and the level prices.
namespace mine {

inline constexpr int kSlots = 10;
inline constexpr int kFirstSeed = 22, kLastSeed = 28;
inline constexpr int kOreSoul = 14;
inline constexpr int kManastone = 201;  // a harvested manastone (not an ItemList entry)
inline constexpr int kMaxLevel = 10;
inline constexpr int kGrowth = 1, kField = 2;  // the two level kinds

inline bool IsSeed(int item) { return item >= kFirstSeed && item <= kLastSeed; }

// The six ores a harvest gives, items 16..21, each with its counter cell
// Ore0..Ore5 on the screen.
inline constexpr int kFirstOre = 16, kOreKinds = 6;
constexpr int OreItem(int cell) { return kFirstOre + cell; }
constexpr int OreCell(int item) { return item - kFirstOre; }

// Harvests until the next bonus round: drawn from 6..12 after each bonus.
inline constexpr int kBonusDrawMin = 6, kBonusDrawMax = 12;

// Base growth time of a seed in seconds; 0 for anything else.
int BaseMineTime(int seed);
// Growth time at a growth level: 10 % less per level above 1, fraction
// dropped each time, then down to a multiple of 10 (seeds 22, 23) or 100.
// A level outside 1..10 counts as the nearest of them.
int GetMineTime(int seed, int growthLevel);
// "2 h5 m", "10 s", "9 m59 s" (Japanese "2時間5分" ...).
std::string MineTimeText(int seconds, bool japanese);

// The drops of one harvest, in order: item numbers 14 and 16..21, or 201
// for a manastone. Large (odd) seeds give three times the base count, the
// double-yield bonus twice as many again.
std::vector<int> DrawHarvest(Random& random, int seed, int growthLevel, bool bonus);
// Harvest picture of a seed ("Icon/mine1".."Icon/mine4") and its scale.
std::string HarvestSprite(int seed);
float HarvestScale(int seed);

// One manastone per started 5 minutes left.
int ShortenCost(int secondsLeft);

// Price in money and in Ore soul of the level after `level` (kind 1
// growth, 2 field); 0 outside levels 1..9.
int GetLevelPrice(int kind, int level);
int GetLevelSoul(int kind, int level);

}  // namespace mine
