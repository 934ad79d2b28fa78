// SPDX-License-Identifier: MIT
#include "shops/general/GeneralGoods.h"

#include "kit/CountSale.h"

namespace general_store {
namespace {

using count_sale::Held;

CountSale Sale(int itemNo) { return {.itemNo = itemNo, .food = itemNo == kFood, .price = GetItemPrice(itemNo)}; }

// One wording serves the list and the dialog. With rowBreak the two sentences stand on separate
// lines; without it English joins them with a space and Japanese with nothing. hp is text because
// it is only inserted, never calculated with.
std::string Potion(const DataStorage& d, const char* hp, bool rowBreak) {
    if (d.IsJapanese())
        return std::string("HPが30%未満になるとHPが") + hp + "回復します。" + (rowBreak ? "\n" : "") +
               "回復薬はクエスト中３つまで使用できます。";
    return std::string("HP will recover ") + hp + " when HP becomes less than 30%." + (rowBreak ? "\n" : " ") +
           "You can use up to 3 in quest.";
}

// The counterpart of Potion for full recovery, without an amount; the limit of 3 per quest is
// written out in both, so change them together.
std::string Elixir(const DataStorage& d, bool rowBreak) {
    if (d.IsJapanese())
        return std::string("HPが30%未満になるとHPが全回復します。") + (rowBreak ? "\n" : "") +
               "回復薬はクエスト中３つまで使用できます。";
    return std::string("When HP becomes less than 30%, HP is fully recovered.") + (rowBreak ? "\n" : " ") +
           "You can use up to 3 in quest.";
}

}  // namespace

int GetItemPrice(int itemNo) {
    switch (itemNo) {
        case kFood: return 10;
        case 1: return 60;
        case 2: return 250;
        case 3: return 800;
        case 4: return 2'500;
        case 5: return 7'777;
        case 22: return 500;
        case 24: return 3'800;
        case 26: return 9'999;
        // Zero means not sold here, and CanOpen refuses such an item first.
        default: return 0;
    }
}

// Holds for 22, 24 and 26, but also for any other number above 5 except food. It is meaningful
// only for items that have a price, which CanOpen checks beforehand.
bool IsSeed(int itemNo) { return itemNo > 5 && itemNo != kFood; }

bool RowCovered(const DataStorage& d, int itemNo, std::int32_t foodStock) {
    if (itemNo == kFood) return foodStock < 1;
    // The cover lifts from the seeds when QuestBossMax reaches 3; potions are never covered.
    return IsSeed(itemNo) && d.QuestBossMax < 3;
}

bool CanOpen(const DataStorage& d, int itemNo, std::int32_t foodStock) {
    if (GetItemPrice(itemNo) <= 0 || RowCovered(d, itemNo, foodStock)) return false;
    // Food is sold singly here, so one free place is enough, unlike the exchange with its packs of
    // 10.
    if (itemNo == kFood) return foodStock > 0 && d.food < DataStorage::kFoodMax;
    // A condition beyond the cover: with QuestBossMax at 3 and QuestListMax at 3 the seed row is
    // uncovered, yet a tap does nothing until QuestListMax is 4.
    if (IsSeed(itemNo) && d.QuestListMax <= 3) return false;
    // A full stack keeps the dialog shut, as not even one more would fit.
    return Held(d, itemNo) < DataStorage::kItemMax;
}

CountLimits Limits(const DataStorage& d, int itemNo, std::int32_t foodStock) {
    // The stock is passed for every item; Sale marks only kFood as food.
    return count_sale::Limits(d, Sale(itemNo), foodStock);
}

std::optional<ShopPurchase> Buy(DataStorage& d, int itemNo, int count, std::int32_t& foodStock) {
    return count_sale::Buy(d, Sale(itemNo), count, foodStock);
}

// Passes true for the line break, as the list row shows two lines; DialogInfo passes false for the
// same potions.
std::string RowInfo(const DataStorage& d, int itemNo) {
    switch (itemNo) {
        case kFood: return d.Tr("It is necessary for quest execution.", "クエスト実行に必要です。");
        // Items 1 to 4 heal 100, 300, 600 and 1200, and 5 heals fully. The amounts here are
        // display text only, repeated in DialogInfo, so both must follow a change in healing.
        case 1: return Potion(d, "100", true);
        case 2: return Potion(d, "300", true);
        case 3: return Potion(d, "600", true);
        case 4: return Potion(d, "1200", true);
        case 5: return Elixir(d, true);
        case 22:
            return d.Tr("Seeds to plant in the mine.\nVarious metals can be obtained.",
                        "[モエレ鉱山]に植える鉱石の種です。\n成長すると様々な金属を入手できます。");
        case 24:
            return d.Tr("Good seeds to plant in the mine.\nVarious metals can be obtained.",
                        "[モエレ鉱山]に植える良質な鉱石の種です。\n成長すると様々な金属を入手できます。");
        case 26:
            return d.Tr("Rare seeds to plant in the mine.\nVarious metals can be obtained.",
                        "[モエレ鉱山]に植える希少な鉱石の種です。\n成長すると様々な金属を入手できます。");
        default: return "";
    }
}

// The English seed texts run on without a break, while the Japanese text of item 22 keeps one.
std::string DialogInfo(const DataStorage& d, int itemNo) {
    switch (itemNo) {
        case kFood: return d.Tr("It is necessary for quest execution.", "クエスト実行に必要です。");
        case 1: return Potion(d, "100", false);
        case 2: return Potion(d, "300", false);
        case 3: return Potion(d, "600", false);
        case 4: return Potion(d, "1200", false);
        case 5: return Elixir(d, false);
        case 22:
            return d.Tr("Seeds to plant in the mine. Various metals can be obtained.",
                        "鉱山に植える鉱石の種です。\n成長すると様々な金属を入手できます。");
        case 24:
            return d.Tr("Good seeds to plant in the mine. Various metals can be obtained.",
                        "鉱山に植える良質な鉱石の種です。成長すると様々な金属を入手できます。");
        case 26:
            return d.Tr("Rare seeds to plant in the mine. Various metals can be obtained.",
                        "鉱山に植える希少な鉱石の種です。成長すると様々な金属を入手できます。");
        default: return "";
    }
}

}  // namespace general_store
