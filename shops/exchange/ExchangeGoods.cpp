// SPDX-License-Identifier: MIT
#include "shops/exchange/ExchangeGoods.h"

#include "kit/CountSale.h"

namespace exchange {
namespace {

using count_sale::Held;

// Food comes in packs of 10; everything is paid in manastones.
CountSale Sale(int itemNo) {
    // Price and count are per pack for food: 3 packs cost 3 manastones and bring 30 food. An item
    // that is not sold gets price 0.
    return {.itemNo = itemNo,
            .food = itemNo == kFood,
            .foodPerUnit = kFoodPerPack,
            .price = GetItemPrice(itemNo),
            .currency = CountSale::Currency::Mana};
}

// Defined by exclusion, so it is also true for numbers the exchange does not sell. Among the rows
// it means 10, 11 and 12; a new item that is no potion must be added here, or it will wait for the
// training room.
bool IsTrainingPotion(int itemNo) { return itemNo != 13 && itemNo != 14 && itemNo != 15 && itemNo != kFood; }

}  // namespace

int GetItemPrice(int itemNo) {
    switch (itemNo) {
        case 10: return 3;
        case 11: return 2;
        case 12: return 10;
        case 13: return 5;
        case 14: return 5;
        case 15: return 50;
        case kFood: return 1;
        // Zero marks an item as not sold, and CanOpen tests for it, so a new item needs a price
        // here before its row can open.
        default: return 0;
    }
}

bool RowLocked(const DataStorage& d, int itemNo, std::int32_t packStock) {
    switch (itemNo) {
        // For food the lock follows the stock instead of progress, and lifts when a pack is back.
        case kFood: return packStock < 1;
        case 13: return false;
        // Opens at a QuestListMax of 4; item 15 below opens at 15.
        case 14: return d.QuestListMax < 4;
        case 15: return d.QuestListMax < 15;
        // The potions stay locked until the builder's training room is bought, which sets
        // TrainingRoom to 1.
        default: return IsTrainingPotion(itemNo) && d.TrainingRoom < 1;
    }
}

bool CanOpen(const DataStorage& d, int itemNo, std::int32_t packStock) {
    if (GetItemPrice(itemNo) <= 0 || RowLocked(d, itemNo, packStock)) return false;
    // A whole pack must fit. With 10 places free the dialog opens, with 9 it does not, since packs
    // are not split.
    if (itemNo == kFood) return d.food <= DataStorage::kFoodMax - kFoodPerPack;
    // At least one more must fit, or the dialog would have nothing to offer.
    return Held(d, itemNo) < DataStorage::kItemMax;
}

CountLimits Limits(const DataStorage& d, int itemNo, std::int32_t packStock) {
    return count_sale::Limits(d, Sale(itemNo), packStock);
}

std::optional<ShopPurchase> Buy(DataStorage& d, int itemNo, int count, std::int32_t& packStock) {
    return count_sale::Buy(d, Sale(itemNo), count, packStock);
}

std::string RowInfo(const DataStorage& d, int itemNo) {
    switch (itemNo) {
        case kFood: return d.Tr("It is necessary for quest execution.", "クエスト実行に必要です。");
        case 13:
            return d.Tr("The item required for the extension of the forest of grace.", "[恵みの森]の拡張に必要なアイテムです。");
        case 14: return d.Tr("The item required for the expansion of the mine.", "[モエレ鉱山]の拡張に必要なアイテムです。");
        case 10:
            return d.Tr("It is an item to use in training room.\nRandomly learn new skills.",
                        "[訓練部屋]で利用するアイテムです。\n新たなスキルをランダムで覚えます。");
        case 11:
            return d.Tr("It is an item to use in training room.\nChange the skill effect randomly.",
                        "[訓練部屋]で利用するアイテムです。\nスキル効果をランダムで変更します。");
        case 12:
            return d.Tr("It is an item to use in training room.\nRaise the rank with low probability.",
                        "[訓練部屋]で利用するアイテムです。\nキャラランクを低確率でアップします。");
        case 15:
            return d.Tr("The item required for the reincarnation.\nYou can use it from Lv 90 at a reincarnation shop.",
                        "キャラの転生に必要なアイテムです。\n[転生屋]でLv90から使用する事ができます。");
        default: return "";
    }
}

std::string DialogInfo(const DataStorage& d, int itemNo) {
    switch (itemNo) {
        case 10: return d.Tr("Learn new skills randomly.", "新たなスキルをランダムで覚醒します。");
        case 11: return d.Tr("Change the skill effect randomly.", "スキル効果をランダムで変更させます。");
        case 12: return d.Tr("Rank up with low probability.", "キャラランクを低確率でアップします。");
        case 13:
            return d.Tr("The item required for the extension of the forest of grace.", "恵みの森の拡張に必要なアイテムです。");
        case 14: return d.Tr("The item required for the expansion of the mine.", "鉱山の拡張に必要なアイテムです。");
        case 15: return d.Tr("The item required for the reincarnation.", "キャラの転生に必要なアイテムです。");
        case kFood: return d.Tr("It is necessary for quest execution.", "クエスト実行に必要です。");
        default: return "";
    }
}

}  // namespace exchange
