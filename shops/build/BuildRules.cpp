// SPDX-License-Identifier: MIT
#include "shops/build/BuildRules.h"

namespace build_rules {
namespace {

constexpr int kDormitoryMax[] = {2, 4, 6, 9, 12, 15, 19, 23, 27};
// The price at index level - 1 is the cost of leaving that level: 3,000 takes the dormitory from
// level 1 to 2.
constexpr int kDormitoryPrice[] = {3'000, 8'000, 22'000, 50'000, 100'000, 225'000, 511'000, 1'130'000, 2'580'000};
constexpr int kSmithyPrice[] = {3'000, 8'000, 16'000, 32'000, 56'000, 88'000, 128'000, 176'000, 232'000};

int ByLevel(const int (&table)[9], int level, int other) { return level >= 1 && level <= 9 ? table[level - 1] : other; }

}  // namespace

int GetDormitoryMax(int level) { return ByLevel(kDormitoryMax, level, 32); }

int GetBuildPrice(const DataStorage& d, int row) {
    switch (row) {
        case kDormitory: return ByLevel(kDormitoryPrice, d.DormitoryLevel, kUnbuyablePrice);
        case kSmithy: return ByLevel(kSmithyPrice, d.BlacksmithLevel, kUnbuyablePrice);
        case kTrainingRoom: return 150'000;
        case kGuildStore: return 500'000;
        case kStatue: return 1'000'000;
        default: return kUnbuyablePrice;
    }
}

bool RowShown(const DataStorage& d, int row) {
    switch (row) {
        case kDormitory: return d.DormitoryLevel < kTopLevel;
        case kSmithy: return d.BlacksmithLevel < kTopLevel;
        // Zero or less means not built; buying sets the value to 1, which takes the row off the
        // list.
        case kTrainingRoom: return d.TrainingRoom <= 0;
        case kGuildStore: return d.GuildShopLevel <= 0;
        case kStatue: return d.LuckyStatue <= 0;
        default: return false;
    }
}

bool RowLocked(const DataStorage& d, int row) {
    switch (row) {
        case kTrainingRoom: return d.QuestListMax < 6;
        // Written with <=, so the guild store opens at 11, while the training room opens at 6 and
        // the statue at 19.
        case kGuildStore: return d.QuestListMax <= 10;
        case kStatue: return d.QuestListMax < 19;
        default: return false;
    }
}

bool RowOpens(const DataStorage& d, int row) { return RowShown(d, row) && !RowLocked(d, row); }

std::optional<std::int32_t> BuyBuild(DataStorage& d, int row) {
    if (!RowOpens(d, row)) return std::nullopt;
    // Read before the level rises, because afterwards the same call gives the next step's price:
    // 8,000 instead of 3,000 for a dormitory that was at level 1.
    const std::int32_t price = GetBuildPrice(d, row);
    if (price <= 0 || d.money < price) return std::nullopt;

    // Lives until the function returns, so the last Save, the one for money, still belongs to the
    // same commit as the building.
    SaveGroup group(d.Store());
    switch (row) {
        case kDormitory:
            d.DormitoryLevel += 1;
            // Uses the level already raised: going from 3 to 4 sets the limit to 9.
            d.Max_Member = GetDormitoryMax(d.DormitoryLevel);
            d.Save("DormitoryLevel");
            d.Save("Max_Member");
            break;
        case kSmithy:
            d.BlacksmithLevel += 1;
            d.Save("BlacksmithLevel");
            break;
        case kTrainingRoom:
            d.TrainingRoom = 1;
            d.Save("TrainingRoom");
            // Appended rather than assigned, so notices already waiting in the string are kept.
            d.FirstFormFlg += "S04";
            // Past the 17th boss the rank-S skills of the training room open with it.
            if (d.QuestBossMax > 17) d.FirstFormFlg += "S06";
            d.Save("FirstFormFlg");
            break;
        case kGuildStore:
            d.GuildShopLevel = 1;
            d.Save("GuildShopLevel");
            d.FirstFormFlg += "S03";
            d.Save("FirstFormFlg");
            break;
        case kStatue:
            d.LuckyStatue = 1;
            d.Save("LuckyStatue");
            d.FirstFormFlg += "S05";
            d.Save("FirstFormFlg");
            break;
    }
    d.money -= price;
    d.Save("money");
    return price;
}

}  // namespace build_rules
