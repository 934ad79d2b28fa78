// SPDX-License-Identifier: MIT
#include "shops/guildshop/TimedSale.h"

#include <algorithm>

#include "state/MoneyRules.h"

namespace GuildShop {
namespace {

void AddToReport(SaleReport& report, std::int32_t itemNo, std::int64_t pieces) {
    for (SaleLine& line : report.lines) {
        if (line.itemNo == itemNo) {
            line.pieces += pieces;
            return;
        }
    }
    report.lines.push_back({itemNo, pieces});
}

std::int64_t Total(const SaleReport& report) {
    std::int64_t total = 0;
    for (const SaleLine& line : report.lines) total += line.pieces * ShelfPrice(line.itemNo);
    return total;
}

}  // namespace

// Dividing by 201 and adding 1 keeps the draws at 200 or fewer: capacity 200 gives batches of 1
// and 200 draws, 201 gives 2 and 100, 14400 gives 72 and 200.
std::int64_t BatchSize(std::int64_t capacity) { return capacity < 1 ? 1 : capacity / (kMaxDraws + 1) + 1; }

SaleReport SellFromShelves(ShopShelves& shelves, std::int64_t minutes, std::int32_t level, Random& random,
                           std::int64_t moneyRoom) {
    SaleReport report;
    // Sells up to `want` pieces of shelf s within the room left; false once
    // a piece did not fit, which ends the whole sale.
    const auto sell = [&](int s, std::int64_t want) {
        const std::int64_t price = ShelfPrice(shelves.ShopItemList[s]);
        const std::int64_t sold = price > 0 ? std::min(want, moneyRoom / price) : want;
        if (sold > 0) {
            shelves.ShopItemCnt[s] -= static_cast<std::int32_t>(sold);
            moneyRoom -= sold * price;
            AddToReport(report, shelves.ShopItemList[s], sold);
        }
        return sold == want;
    };
    const std::int64_t capacity = std::clamp<std::int64_t>(minutes, 0, kMaxMinutes) * std::max(level, 0);
    const std::int64_t pieces = shelves.Pieces();
    if (pieces < 1 || capacity < 1) return report;
    if (pieces <= capacity) {
        for (int i = 0; i < shelves.Count(); ++i) {
            if (shelves.ShopItemList[i] <= 0 || shelves.ShopItemCnt[i] < 1) continue;
            if (!sell(i, shelves.ShopItemCnt[i])) break;
        }
    } else {
        const std::int64_t batch = BatchSize(capacity);
        // At most capacity pieces sell and more than that stand on the
        // shelves, so a stocked shelf is always left to pick.
        for (std::int64_t draws = capacity / batch; draws > 0;) {
            const int s = random.Int(0, shelves.Count() - 1);
            if (shelves.ShopItemList[s] <= 0 || shelves.ShopItemCnt[s] < 1) continue;
            if (!sell(s, std::min<std::int64_t>(batch, shelves.ShopItemCnt[s]))) break;
            --draws;
        }
    }
    report.total = Total(report);
    return report;
}

SaleReport RunTimedSale(DataStorage& data, ShopShelves& shelves, RealTime& time, Random& random) {
    // The moment and the sale it pays land in one group over both stores.
    SaveGroup group(data.Store());
    const std::int64_t minutes = time.ElapsedMinutes(kDateKey);
    time.Mark(kDateKey);
    SaleReport report = SellFromShelves(shelves, minutes, data.GuildShopLevel, random, money_rules::SaleRoom(data.money));
    if (report.Empty()) return report;
    data.money = money_rules::AfterSale(data.money, report.total).value_or(data.money);
    SaveShelves(data, shelves, {"money"});
    return report;
}

}  // namespace GuildShop
