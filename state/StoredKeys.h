// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "platform/StoredType.h"

// Every key the game keeps, written once: which store holds it, the type it
// is read as, the rule that owns it and its value before anything is stored. The owners name their keys through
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

// A key's value before anything was stored under it (a new game, a first
// visit), of the key's own type; the constructor used tells the type.
struct Default {
    stored_type::Code type;
    std::int32_t number = 0;
    float real = 0;
    std::string_view text{};
    std::span<const std::int32_t> list{};
    constexpr Default(std::int32_t v) : type(stored_type::kInt), number(v) {}
    constexpr Default(float v) : type(stored_type::kFloat), real(v) {}
    constexpr Default(const char* v) : type(stored_type::kString), text(v) {}
    template <std::size_t N>
    constexpr Default(const std::int32_t (&v)[N]) : type(stored_type::kIntList), list(v) {}
    constexpr Default(std::span<const std::int32_t> v) : type(stored_type::kIntList), list(v) {}
};

struct Key {
    std::string_view name;
    Store store;
    stored_type::Code type;
    std::string_view owner;  // the rule that reads and writes it
    Default initial;         // what a reader takes while the store holds nothing
    Reset reset = Reset::Keep;
};

// The lists' defaults.
inline constexpr std::int32_t kOneZero[] = {0};
inline constexpr std::int32_t kTwoZeros[] = {0, 0};
inline constexpr std::span<const std::int32_t> kNoSlots{};  // the slots are made by their owner

using enum Store;
using enum Reset;
using namespace stored_type;

inline constexpr Key kTable[] = {
    // The guild (state/DataStorage).
    {"money", Save, kInt, "DataStorage", 0},
    {"food", Save, kInt, "DataStorage", 300},
    {"mana", Save, kInt, "DataStorage", 100},
    {"eventName", Save, kString, "DataStorage", "Event01"},
    {"FirstFormFlg", Save, kString, "DataStorage", ""},
    {"HelpFlg", Save, kString, "DataStorage", "[Home][Quest][Bar][Forest][Mine]"},
    {"Total_Day", Save, kInt, "DataStorage", 1},
    {"Total_Monster", Save, kInt, "DataStorage", 0},
    {"Total_Reward", Save, kInt, "DataStorage", 0},
    {"Max_Member", Save, kInt, "DataStorage", 2},
    {"Guild_Member_ID", Save, kIntList, "DataStorage", kOneZero},
    {"Guild_Member_State", Save, kIntList, "DataStorage", kOneZero},
    {"DormitoryLevel", Save, kInt, "DataStorage", 1},
    {"BlacksmithLevel", Save, kInt, "DataStorage", 3},
    {"TrainingRoom", Save, kInt, "DataStorage", 0},
    {"GuildShopLevel", Save, kInt, "DataStorage", 0},
    {"LuckyStatue", Save, kInt, "DataStorage", 0},
    {"QuestListMax", Save, kInt, "DataStorage", 1},
    {"QuestBossID", Save, kInt, "DataStorage", 0},
    {"QuestBossMax", Save, kInt, "DataStorage", 0},
    {"QuestBonusNo", Save, kInt, "DataStorage", 50},
    {"QuestBonusCnt", Save, kInt, "DataStorage", 100},
    {"ItemList", Save, kIntList, "DataStorage", kOneZero},
    {"QuestClearList", Save, kIntList, "DataStorage", kOneZero},
    {"LuckyFlg", Save, kInt, "DataStorage", 0, ToDefault},
    {"AdsBonusCnt", Save, kInt, "DataStorage", 10},
    {"AdsBonusFlg", Save, kInt, "DataStorage", 0},
    {"SoundVolume", Save, kFloat, "DataStorage", 1.0f, ToDefault},
    {"DayEndDialog", Save, kInt, "DataStorage", 1},
    {"App_ver", Save, kString, "DataStorage", ""},
    // The bar (members/bar).
    {"BarCharaData1", Save, kString, "CharaData", ""},
    {"BarCharaData2", Save, kString, "CharaData", ""},
    {"BarCharaData3", Save, kString, "CharaData", ""},
    {"BarTime", Prefs, kString, "BarCountdown", ""},
    {"BarReloadTime", Prefs, kFloat, "BarCountdown", 1800.0f},
    // The forest (production/forest).
    {"Food_Level1", Save, kInt, "ForestKeep", 1},
    {"Food_Level2", Save, kInt, "ForestKeep", 1},
    {"PantryFood", Prefs, kInt, "ForestKeep", 0},
    {"FoodLeaveDate", Prefs, kString, "ForestKeep", "", ToNow},
    {"AdsFoodTime", Prefs, kFloat, "ForestKeep", 90.0f},
    // The mine (production/mine).
    {"arMineSeedNo", Save, kIntList, "MineSlots", kNoSlots, ToTenZeros},
    {"arMineBonus", Save, kIntList, "MineSlots", kNoSlots, ToTenZeros},
    {"arMineTime", Save, kIntList, "MineSlots", kNoSlots, ToTenZeros},
    {"arMineMaxTime", Save, kIntList, "MineSlots", kNoSlots, ToTenZeros},
    {"Mine_Level1", Save, kInt, "MineSlots", 1},
    {"Mine_Level2", Save, kInt, "MineSlots", 1},
    {"MinePassageTime", Prefs, kString, "MineSlots", "", ToNow},
    {"AdsMineCnt", Prefs, kInt, "MineSlots", 10},
    // The shops (shops/).
    {"ShopItemList", Save, kIntList, "ShopShelves", kTwoZeros},
    {"ShopItemCnt", Save, kIntList, "ShopShelves", kTwoZeros},
    {"GuildShopDate", Prefs, kString, "TimedSale", "", ToNow},
    {"shopSortFlg", Prefs, kInt, "GuildShopController", 0},
    {"shopSortNo", Prefs, kInt, "GuildShopController", 0},
    {"pawnSortFlg", Prefs, kInt, "ShopPawnController", 0},
    {"pawnSortNo", Prefs, kInt, "ShopPawnController", 0},
    {"pawnCheckList", Prefs, kString, "ShopPawnController", ""},
    {"GeneralFoodDate", Prefs, kString, "GeneralGoods", "", ToNow},
    {"FoodStock", Prefs, kInt, "GeneralGoods", 300},
    {"ExchangeFoodDate", Prefs, kString, "ExchangeGoods", ""},
    {"ExFoodStock", Prefs, kInt, "ExchangeGoods", 50},
    // The home, the clock and the settings.
    {"BonusDate_Home", Prefs, kString, "TreasureBox", ""},
    {"HomeLeaveDate", Prefs, kString, "AwayReport", ""},
    {"AwaySummary", Prefs, kInt, "AwayReport", 1},
    {"RealTime_LatestSeen", Prefs, kString, "RealTime", ""},
    {"Language", Prefs, kString, "SystemSettings", ""},
    {"LanguageOfSystem", Prefs, kString, "SystemSettings", ""},
    // The desktop window's place as the player left it (app/WindowPlace).
    {"WindowX", Prefs, kInt, "WindowPlace", 0},
    {"WindowY", Prefs, kInt, "WindowPlace", 0},
    {"WindowWidth", Prefs, kInt, "WindowPlace", 0},
    {"WindowHeight", Prefs, kInt, "WindowPlace", 0},
    // The save group over both stores (platform/SaveStore): the preference
    // values of the last group, and the number of the last one applied.
    {"GroupPrefs", Save, kString, "SaveStore", ""},
    {"GroupPrefsNo", Prefs, kString, "SaveStore", ""},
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

// A key's default, checked while compiling: the key must be in the table
// with that type (`stored_keys::DefaultInt(Prefs, "shopSortFlg")`).
consteval const Default& DefaultOf(Store store, std::string_view name, stored_type::Code type) {
    const int i = IndexOf(store, name);
    if (i < 0) throw "a stored key must be in the table of stored keys";
    if (kTable[i].type != type || kTable[i].initial.type != type) throw "the key is stored as another type";
    return kTable[i].initial;
}
consteval std::int32_t DefaultInt(Store store, std::string_view name) { return DefaultOf(store, name, kInt).number; }
consteval float DefaultFloat(Store store, std::string_view name) { return DefaultOf(store, name, kFloat).real; }
consteval std::string_view DefaultText(Store store, std::string_view name) { return DefaultOf(store, name, kString).text; }
consteval std::span<const std::int32_t> DefaultList(Store store, std::string_view name) {
    return DefaultOf(store, name, kIntList).list;
}

}  // namespace stored_keys
