// SPDX-License-Identifier: MIT
#include "kit/CountSale.h"

#include <algorithm>

namespace count_sale {

std::int32_t Held(const DataStorage& d, int itemNo) {
    return itemNo >= 0 && itemNo < static_cast<int>(d.ItemList.size()) ? d.ItemList[itemNo] : 0;
}

CountLimits Limits(const DataStorage& d, const CountSale& sale, std::int32_t foodStock) {
    CountLimits l;
    l.price = sale.price;
    l.budget = sale.currency == CountSale::Currency::Money ? d.money : d.mana;
    if (sale.food)
        l.fit = std::min<std::int64_t>(
            foodStock, (static_cast<std::int64_t>(DataStorage::kFoodMax) - d.food) / std::max(sale.foodPerUnit, 1));
    else l.fit = static_cast<std::int64_t>(DataStorage::kItemMax) - Held(d, sale.itemNo);
    if (l.fit < 0) l.fit = 0;
    return l;
}

std::optional<ShopPurchase> Buy(DataStorage& d, const CountSale& sale, int count, std::int32_t& foodStock) {
    const CountLimits l = Limits(d, sale, foodStock);
    if (l.price <= 0 || count < 0 || count > l.fit) return std::nullopt;
    const std::int64_t total = l.price * count;
    if (l.budget < total) return std::nullopt;

    ShopPurchase p{total, count, 0};
    SaveGroup group(d.Store());
    if (sale.food) {
        p.food = static_cast<std::int64_t>(count) * sale.foodPerUnit;
        d.food = ClampedAdd(d.food, p.food, DataStorage::kFoodMax);
        foodStock -= count;
        d.Save("food");
    } else {
        d.ItemList[sale.itemNo] = ClampedAdd(d.ItemList[sale.itemNo], count, DataStorage::kItemMax);
        d.Save("ItemList");
    }
    if (sale.currency == CountSale::Currency::Money) {
        d.money = static_cast<std::int32_t>(d.money - total);  // total <= money: exactly the price
        d.Save("money");
    } else {
        d.mana = ClampedAdd(d.mana, -total, DataStorage::kManaMax);
        d.Save("mana");
    }
    return p;
}

}  // namespace count_sale
