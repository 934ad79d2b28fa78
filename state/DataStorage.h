// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SaveStore.h"

// The whole game state that outlives a screen. One public field per global
// value; every handler that changes a field saves its key at once with
// Save("key") (write-through). The fixed catalogues are answered here too.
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
    std::int32_t money = 0;
    std::int32_t food = 300;
    std::int32_t mana = 100;
    std::string eventName = "Event01";
    std::string FirstFormFlg;
    std::string HelpFlg = "[Home][Quest][Bar][Forest][Mine]";
    std::int32_t Total_Day = 1;
    std::int32_t Total_Monster = 0;
    std::int32_t Total_Reward = 0;
    std::int32_t Max_Member = 2;
    std::vector<std::int32_t> Guild_Member_ID{0};
    std::vector<std::int32_t> Guild_Member_State{0};
    std::int32_t DormitoryLevel = 1;
    std::int32_t BlacksmithLevel = 3;
    std::int32_t TrainingRoom = 0;
    std::int32_t GuildShopLevel = 0;
    std::int32_t LuckyStatue = 0;
    std::int32_t QuestListMax = 1;
    std::int32_t QuestBoss = 0;
    std::int32_t QuestBossMax = 0;
    std::int32_t QuestBonusNo = 50;
    std::int32_t QuestBonusCnt = 100;
    std::vector<std::int32_t> ItemList{0};
    std::vector<std::int32_t> QuestClearList{0};
    std::int32_t LuckyFlg = 0;
    std::int32_t AdsBonusCnt = 10;
    std::int32_t AdsBonusFlg = 0;
    float sound_volume = 1.0f;
    std::int32_t DayEndDialog = 1;
    std::string app_ver;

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
