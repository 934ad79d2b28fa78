#include "app/SaveImportRules.h"

#include <map>

#include "platform/JsonText.h"

namespace {

enum Type : int { kInt = 1, kFloat = 2, kString = 3, kIntList = 4 };

// The keys the game reads, with the type it reads them as. A key the game
// does not know is carried over as it is.
const std::map<std::string, int>& SaveKeyTypes() {
    static const std::map<std::string, int> types = [] {
        std::map<std::string, int> t;
        for (const char* k : {"money", "food", "mana", "Total_Day", "Total_Monster", "Total_Reward", "Max_Member",
                              "DormitoryLevel", "BlacksmithLevel", "TrainingRoom", "GuildShopLevel", "LuckyStatue",
                              "LuckyFlg", "AdsBonusCnt", "AdsBonusFlg", "DayEndDialog", "QuestListMax", "QuestBossMax",
                              "QuestBonusNo", "QuestBonusCnt", "QuestBossID", "Food_Level1", "Food_Level2",
                              "Mine_Level1", "Mine_Level2"})
            t[k] = kInt;
        t["SoundVolume"] = kFloat;
        for (const char* k : {"eventName", "FirstFormFlg", "HelpFlg", "App_ver", "BarCharaData1", "BarCharaData2",
                              "BarCharaData3"})
            t[k] = kString;
        for (const char* k : {"QuestClearList", "Guild_Member_ID", "Guild_Member_State", "ItemList", "ShopItemList",
                              "ShopItemCnt", "arMineSeedNo", "arMineBonus", "arMineTime", "arMineMaxTime"})
            t[k] = kIntList;
        return t;
    }();
    return types;
}

const std::map<std::string, int>& PrefKeyTypes() {
    static const std::map<std::string, int> types = [] {
        std::map<std::string, int> t;
        for (const char* k : {"BarTime", "BonusDate_Home", "MinePassageTime", "FoodLeaveDate", "GuildShopDate",
                              "GeneralFoodDate", "ExchangeFoodDate", "pawnCheckList", "RealTime_LatestSeen",
                              "HomeLeaveDate"})
            t[k] = kString;
        for (const char* k : {"BarReloadTime", "AdsFoodTime"}) t[k] = kFloat;
        for (const char* k : {"AdsMineCnt", "PantryFood", "shopSortFlg", "shopSortNo", "FoodStock", "ExFoodStock",
                              "pawnSortFlg", "pawnSortNo", "AwaySummary"})
            t[k] = kInt;
        return t;
    }();
    return types;
}

bool IsMemberKey(const std::string& key) {
    constexpr std::string_view prefix = "MemberData";
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < key.size(); ++i)
        if (key[i] < '0' || key[i] > '9') return false;
    return true;
}

std::string Refuse(const std::string& key, const std::string& en, const std::string& ja) {
    return "\"" + key + "\" " + en + ".\n「" + key + "」" + ja + "。";
}

std::string CheckTypes(const std::vector<StoredRow>& rows, const std::map<std::string, int>& types) {
    for (const StoredRow& row : rows) {
        auto it = types.find(row.key);
        if (it != types.end() && it->second != row.type)
            return Refuse(row.key, "does not hold the type the game reads", "の型がゲームの読む型と違います");
    }
    return "";
}

}  // namespace

std::string CheckGameSave(const SaveContents& contents) {
    std::string problem = CheckTypes(contents.save, SaveKeyTypes());
    if (problem.empty()) problem = CheckTypes(contents.prefs, PrefKeyTypes());
    if (!problem.empty()) return problem;
    for (const StoredRow& row : contents.save) {
        if (!IsMemberKey(row.key)) continue;
        if (row.type != kString || !json_text::ParseObject(row.text))
            return Refuse(row.key, "is not a member record the game can read", "は読み込めるメンバーの記録ではありません");
    }
    return "";
}
