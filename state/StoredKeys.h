// SPDX-License-Identifier: MIT
#pragma once
#include <iterator>
#include <span>
#include <string_view>

#include "platform/StoredType.h"

// Every key the game keeps, written once: which store holds it, the type it
// is read as and the rule that owns it. The owners name their keys through
// Owned(), so a key missing here does not compile; the import check, the
// title's hidden reset and DataStorage read this table. Member records
// ("MemberData" + number) are checked by their own rule.
namespace stored_keys {

enum class Store { Save, Prefs };

// What the title's hidden reset does to a key.
enum class Reset {
    Keep,        // left as it is
    ToNow,       // a date: the game's own now
    ToTenZeros,  // a list of ten slots: all zero
    ToDefault,   // a DataStorage field: its value in a new game
};

struct Key {
    std::string_view name;
    Store store;
    stored_type::Code type;
    std::string_view owner;  // the rule that reads and writes it
    Reset reset = Reset::Keep;
};

using enum Store;
using enum Reset;
using namespace stored_type;

inline constexpr Key kTable[] = {
    // The guild (state/DataStorage).
    {"money", Save, kInt, "DataStorage"},
    {"food", Save, kInt, "DataStorage"},
    {"mana", Save, kInt, "DataStorage"},
    {"eventName", Save, kString, "DataStorage"},
    {"FirstFormFlg", Save, kString, "DataStorage"},
    {"HelpFlg", Save, kString, "DataStorage"},
    {"Total_Day", Save, kInt, "DataStorage"},
    {"Total_Monster", Save, kInt, "DataStorage"},
    {"Total_Reward", Save, kInt, "DataStorage"},
    {"Max_Member", Save, kInt, "DataStorage"},
    {"Guild_Member_ID", Save, kIntList, "DataStorage"},
    {"Guild_Member_State", Save, kIntList, "DataStorage"},
    {"DormitoryLevel", Save, kInt, "DataStorage"},
    {"BlacksmithLevel", Save, kInt, "DataStorage"},
    {"TrainingRoom", Save, kInt, "DataStorage"},
    {"GuildShopLevel", Save, kInt, "DataStorage"},
    {"LuckyStatue", Save, kInt, "DataStorage"},
    {"QuestListMax", Save, kInt, "DataStorage"},
    {"QuestBossID", Save, kInt, "DataStorage"},
    {"QuestBossMax", Save, kInt, "DataStorage"},
    {"QuestBonusNo", Save, kInt, "DataStorage"},
    {"QuestBonusCnt", Save, kInt, "DataStorage"},
    {"ItemList", Save, kIntList, "DataStorage"},
    {"QuestClearList", Save, kIntList, "DataStorage"},
    {"LuckyFlg", Save, kInt, "DataStorage", ToDefault},
    {"AdsBonusCnt", Save, kInt, "DataStorage"},
    {"AdsBonusFlg", Save, kInt, "DataStorage"},
    {"SoundVolume", Save, kFloat, "DataStorage", ToDefault},
    {"DayEndDialog", Save, kInt, "DataStorage"},
    {"App_ver", Save, kString, "DataStorage"},
    // The bar (members/bar).
    {"BarCharaData1", Save, kString, "CharaData"},
    {"BarCharaData2", Save, kString, "CharaData"},
    {"BarCharaData3", Save, kString, "CharaData"},
    {"BarTime", Prefs, kString, "BarCountdown"},
    {"BarReloadTime", Prefs, kFloat, "BarCountdown"},
    // The forest (production/forest).
    {"Food_Level1", Save, kInt, "ForestKeep"},
    {"Food_Level2", Save, kInt, "ForestKeep"},
    {"PantryFood", Prefs, kInt, "ForestKeep"},
    {"FoodLeaveDate", Prefs, kString, "ForestKeep", ToNow},
    {"AdsFoodTime", Prefs, kFloat, "ForestKeep"},
    // The mine (production/mine).
    {"arMineSeedNo", Save, kIntList, "MineSlots", ToTenZeros},
    {"arMineBonus", Save, kIntList, "MineSlots", ToTenZeros},
    {"arMineTime", Save, kIntList, "MineSlots", ToTenZeros},
    {"arMineMaxTime", Save, kIntList, "MineSlots", ToTenZeros},
    {"Mine_Level1", Save, kInt, "MineSlots"},
    {"Mine_Level2", Save, kInt, "MineSlots"},
    {"MinePassageTime", Prefs, kString, "MineSlots", ToNow},
    {"AdsMineCnt", Prefs, kInt, "MineSlots"},
    // The shops (shops/).
    {"ShopItemList", Save, kIntList, "ShopShelves"},
    {"ShopItemCnt", Save, kIntList, "ShopShelves"},
    {"GuildShopDate", Prefs, kString, "TimedSale", ToNow},
    {"shopSortFlg", Prefs, kInt, "GuildShopController"},
    {"shopSortNo", Prefs, kInt, "GuildShopController"},
    {"pawnSortFlg", Prefs, kInt, "ShopPawnController"},
    {"pawnSortNo", Prefs, kInt, "ShopPawnController"},
    {"pawnCheckList", Prefs, kString, "ShopPawnController"},
    {"GeneralFoodDate", Prefs, kString, "GeneralGoods", ToNow},
    {"FoodStock", Prefs, kInt, "GeneralGoods"},
    {"ExchangeFoodDate", Prefs, kString, "ExchangeGoods"},
    {"ExFoodStock", Prefs, kInt, "ExchangeGoods"},
    // The home, the clock and the settings.
    {"BonusDate_Home", Prefs, kString, "TreasureBox"},
    {"HomeLeaveDate", Prefs, kString, "AwayReport"},
    {"AwaySummary", Prefs, kInt, "AwayReport"},
    {"RealTime_LatestSeen", Prefs, kString, "RealTime"},
    {"Language", Prefs, kString, "SystemSettings"},
    {"LanguageOfSystem", Prefs, kString, "SystemSettings"},
    // The desktop window's place as the player left it (app/WindowPlace).
    {"WindowX", Prefs, kInt, "WindowPlace"},
    {"WindowY", Prefs, kInt, "WindowPlace"},
    {"WindowWidth", Prefs, kInt, "WindowPlace"},
    {"WindowHeight", Prefs, kInt, "WindowPlace"},
    // The save group over both stores (platform/SaveStore): the preference
    // values of the last group, and the number of the last one applied.
    {"GroupPrefs", Save, kString, "SaveStore"},
    {"GroupPrefsNo", Prefs, kString, "SaveStore"},
};

// The place of a key in the table, -1 when it has none. (An index rather than
// a pointer: a pointer compared while compiling trips the sanitizer build.)
constexpr int IndexOf(Store store, std::string_view name) {
    for (int i = 0; i < static_cast<int>(std::size(kTable)); ++i)
        if (kTable[i].store == store && kTable[i].name == name) return i;
    return -1;
}

inline const Key* Find(Store store, std::string_view name) {
    const int i = IndexOf(store, name);
    return i < 0 ? nullptr : &kTable[i];
}

// The name of a key of the table, checked while compiling: an owner names
// its key as `stored_keys::Owned(Prefs, "BarTime")`.
consteval const char* Owned(Store store, std::string_view name) {
    const int i = IndexOf(store, name);
    if (i < 0) throw "a stored key must be in the table of stored keys";
    return kTable[i].name.data();
}

inline std::span<const Key> All() { return kTable; }

}  // namespace stored_keys
