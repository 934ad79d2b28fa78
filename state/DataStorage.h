// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SaveStore.h"
#include "state/StoredKeys.h"

// The whole game state that outlives a screen. One public field per global
// value; every handler that changes a field saves its key at once with
// Save("key") (write-through). The fixed catalogues are answered here too.
// A list field's value in a new game, from the table of stored keys.
inline std::vector<std::int32_t> NewGameList(std::span<const std::int32_t> list) { return {list.begin(), list.end()}; }

class DataStorage {
public:
    static constexpr const char* kSaveVersion = "1.0.7";
    static constexpr std::int32_t kMoneyMax = 1'999'999'999;
    static constexpr std::int32_t kFoodMax = 9'999'999;
    static constexpr std::int32_t kManaMax = 9'999;
    static constexpr std::int32_t kItemMax = 99'999;
    static constexpr std::int32_t kTotalMax = 999'999'999;

    explicit DataStorage(SaveStore& store) : store_(store) {}
    DataStorage(const DataStorage&) = delete;
    DataStorage& operator=(const DataStorage&) = delete;

    // Fields, in declaration order.
    bool dataRead = false;
    std::string language;
    std::int32_t money = stored_keys::DefaultInt(stored_keys::Save, "money");
    std::int32_t food = stored_keys::DefaultInt(stored_keys::Save, "food");
    std::int32_t mana = stored_keys::DefaultInt(stored_keys::Save, "mana");
    std::string eventName{stored_keys::DefaultText(stored_keys::Save, "eventName")};
    std::string FirstFormFlg{stored_keys::DefaultText(stored_keys::Save, "FirstFormFlg")};
    std::string HelpFlg{stored_keys::DefaultText(stored_keys::Save, "HelpFlg")};
    std::int32_t Total_Day = stored_keys::DefaultInt(stored_keys::Save, "Total_Day");
    std::int32_t Total_Monster = stored_keys::DefaultInt(stored_keys::Save, "Total_Monster");
    std::int32_t Total_Reward = stored_keys::DefaultInt(stored_keys::Save, "Total_Reward");
    std::int32_t Max_Member = stored_keys::DefaultInt(stored_keys::Save, "Max_Member");
    std::vector<std::int32_t> Guild_Member_ID = NewGameList(stored_keys::DefaultList(stored_keys::Save, "Guild_Member_ID"));
    std::vector<std::int32_t> Guild_Member_State = NewGameList(stored_keys::DefaultList(stored_keys::Save, "Guild_Member_State"));
    std::int32_t DormitoryLevel = stored_keys::DefaultInt(stored_keys::Save, "DormitoryLevel");
    std::int32_t BlacksmithLevel = stored_keys::DefaultInt(stored_keys::Save, "BlacksmithLevel");
    std::int32_t TrainingRoom = stored_keys::DefaultInt(stored_keys::Save, "TrainingRoom");
    std::int32_t GuildShopLevel = stored_keys::DefaultInt(stored_keys::Save, "GuildShopLevel");
    std::int32_t LuckyStatue = stored_keys::DefaultInt(stored_keys::Save, "LuckyStatue");
    std::int32_t QuestListMax = stored_keys::DefaultInt(stored_keys::Save, "QuestListMax");
    std::int32_t QuestBoss = stored_keys::DefaultInt(stored_keys::Save, "QuestBossID");
    std::int32_t QuestBossMax = stored_keys::DefaultInt(stored_keys::Save, "QuestBossMax");
    std::int32_t QuestBonusNo = stored_keys::DefaultInt(stored_keys::Save, "QuestBonusNo");
    std::int32_t QuestBonusCnt = stored_keys::DefaultInt(stored_keys::Save, "QuestBonusCnt");
    std::vector<std::int32_t> ItemList = NewGameList(stored_keys::DefaultList(stored_keys::Save, "ItemList"));
    std::vector<std::int32_t> QuestClearList = NewGameList(stored_keys::DefaultList(stored_keys::Save, "QuestClearList"));
    std::int32_t LuckyFlg = stored_keys::DefaultInt(stored_keys::Save, "LuckyFlg");
    std::int32_t AdsBonusCnt = stored_keys::DefaultInt(stored_keys::Save, "AdsBonusCnt");
    std::int32_t AdsBonusFlg = stored_keys::DefaultInt(stored_keys::Save, "AdsBonusFlg");
    float sound_volume = stored_keys::DefaultFloat(stored_keys::Save, "SoundVolume");
    std::int32_t DayEndDialog = stored_keys::DefaultInt(stored_keys::Save, "DayEndDialog");
    std::string app_ver{stored_keys::DefaultText(stored_keys::Save, "App_ver")};

    // Start-up load: every key with its default, the list extensions, the
    // save-version migration, then dataRead. `languageName` is the device's.
    void Load(const std::string& languageName);

    // Writes the field whose save key is `key` ("money", "QuestBossID", ...).
    // An unknown key is a programming error and throws.
    void Save(std::string_view key);
    // Gives the field of `key` its value in a new game and saves it.
    void ResetToNewGame(std::string_view key);
    // Saves several keys as one all-or-nothing commit, in the given order.
    void SaveAll(std::initializer_list<std::string_view> keys);

    SaveStore& Store() { return store_; }

    // --- language
    bool IsJapanese() const { return language == "Japanese"; }
    // The text for the current language.
    std::string Tr(std::string_view en, std::string_view ja) const { return std::string(IsJapanese() ? ja : en); }

    // --- roster
    int GetWaitMember() const;
    int GetQuestTotalFood() const;

    // --- catalogue lookups (implemented beside their tables in state/*Catalogue.cpp)
    int GetQuestFood(int questNo) const;
    // Items: name, value in gold, information text (with the smithing-material
    // line), picture sprite. Unknown numbers give "" / 0.
    std::string GetItemName(int itemNo) const;
    int GetItemPrice(int itemNo) const;
    std::string GetItemText(int itemNo) const;
    std::string GetItemPicture(int itemNo) const;
    // Jobs 0..6 and their job skills (indexed by job number).
    std::string GetJobName(int job) const;
    std::string GetJobSkillName(int job) const;
    std::string GetJobSkillText(int job) const;
    // Skills: the name carries the level ("ATK +25%"), the text describes it.
    std::string GetSkillName(int skill, int sLv) const;
    std::string GetSkillText(int skill) const;
    // Quests: 1..23 regular, 50..52 bonus, 100+ the boss quest.
    std::string GetQuestName(int questNo) const;
    int GetQuestReward(int questNo) const;
    std::string GetQuestPicture(int questNo) const;
    // Members whose state equals questNo.
    int GetQuestJoin(int questNo) const;
    // Clears / clears needed, capped at 1; 0 for anything but quests 1..23.
    float GetQuestClearRate(int questNo) const;
    // The progress as shown, without "%": "50", "0.3", "100".
    std::string GetQuestProgressText(int questNo) const;

    // --- monsters, bosses, drops (state/MonsterCatalogue.cpp)
    // Monster names by number (group = number / 10, slot = number % 10); "" for
    // a number without a monster.
    std::string GetMonsterName(int MonId) const;
    // The boss of quest 1..23, and the monsters of quests 50 and 51; else "".
    std::string GetBossName(int QuestNo) const;
    // The collectible the quest board lists for a monster slot; else "".
    std::string GetDropItemName(int DropId) const;

private:
    SaveStore& store_;
};

// Adds `delta` to `value` in 64-bit arithmetic and clamps the result to
// [0, limit] (or [lo, limit]): no sum can wrap around int32 on the way.
std::int32_t ClampedAdd(std::int32_t value, std::int64_t delta, std::int32_t limit, std::int32_t lo = 0);
