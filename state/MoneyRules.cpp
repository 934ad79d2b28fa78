// SPDX-License-Identifier: MIT
#include "state/MoneyRules.h"

#include <algorithm>

#include "state/DataStorage.h"

namespace money_rules {

std::int32_t AfterReward(std::int32_t money, std::int64_t gain) {
    const std::int64_t top = std::max<std::int64_t>(money, DataStorage::kMoneyMax);
    return ClampedAdd(money, gain, static_cast<std::int32_t>(top));
}

std::optional<std::int32_t> AfterSale(std::int32_t money, std::int64_t gain) {
    if (gain < 0 || gain > SaleRoom(money)) return std::nullopt;
    return static_cast<std::int32_t>(money + gain);
}

std::int64_t SaleRoom(std::int32_t money) { return std::max<std::int64_t>(kSaleCeiling - money, 0); }

}  // namespace money_rules
