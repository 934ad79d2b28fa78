#include "state/DataStorage.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "state/StoredBounds.h"

namespace {

using IntField = std::int32_t DataStorage::*;
using FloatField = float DataStorage::*;
using StringField = std::string DataStorage::*;
using ListField = std::vector<std::int32_t> DataStorage::*;

struct SavedField {
    const char* key;
    std::variant<IntField, FloatField, StringField, ListField> field;
};

// Every saved field with its key, in declaration order. Defaults are the
// initial values of a fresh DataStorage, so a second load (the driver's save
// command reloads) does not mistake the values in memory for defaults.
const SavedField kSavedFields[] = {
    {"money", &DataStorage::money},
    {"food", &DataStorage::food},
    {"mana", &DataStorage::mana},
    {"eventName", &DataStorage::eventName},
    {"FirstFormFlg", &DataStorage::FirstFormFlg},
    {"HelpFlg", &DataStorage::HelpFlg},
    {"Total_Day", &DataStorage::Total_Day},
    {"Total_Monster", &DataStorage::Total_Monster},
    {"Total_Reward", &DataStorage::Total_Reward},
    {"Max_Member", &DataStorage::Max_Member},
    {"Guild_Member_ID", &DataStorage::Guild_Member_ID},
    {"Guild_Member_State", &DataStorage::Guild_Member_State},
    {"DormitoryLevel", &DataStorage::DormitoryLevel},
    {"BlacksmithLevel", &DataStorage::BlacksmithLevel},
    {"TrainingRoom", &DataStorage::TrainingRoom},
    {"GuildShopLevel", &DataStorage::GuildShopLevel},
    {"LuckyStatue", &DataStorage::LuckyStatue},
    {"QuestListMax", &DataStorage::QuestListMax},
    {"QuestBossID", &DataStorage::QuestBoss},
    {"QuestBossMax", &DataStorage::QuestBossMax},
    {"QuestBonusNo", &DataStorage::QuestBonusNo},
    {"QuestBonusCnt", &DataStorage::QuestBonusCnt},
    {"ItemList", &DataStorage::ItemList},
    {"QuestClearList", &DataStorage::QuestClearList},
    {"LuckyFlg", &DataStorage::LuckyFlg},
    {"AdsBonusCnt", &DataStorage::AdsBonusCnt},
    {"AdsBonusFlg", &DataStorage::AdsBonusFlg},
    {"SoundVolume", &DataStorage::sound_volume},
    {"DayEndDialog", &DataStorage::DayEndDialog},
    {"App_ver", &DataStorage::app_ver},
};

const SavedField& FieldFor(std::string_view key) {
    for (const SavedField& f : kSavedFields)
        if (key == f.key) return f;
    throw std::logic_error("DataStorage has no save key '" + std::string(key) + "'");
}

struct Loader {
    DataStorage& d;
    const DataStorage& defaults;
    SaveStore& s;
    const char* key;
    void operator()(IntField f) { d.*f = s.GetInt(key, defaults.*f); }
    void operator()(FloatField f) { d.*f = s.GetFloat(key, defaults.*f); }
    void operator()(StringField f) { d.*f = s.GetString(key, defaults.*f); }
    void operator()(ListField f) { d.*f = s.GetIntList(key, defaults.*f); }
};

struct Saver {
    DataStorage& d;
    SaveStore& s;
    const char* key;
    void operator()(IntField f) { s.SetInt(key, d.*f); }
    void operator()(FloatField f) { s.SetFloat(key, d.*f); }
    void operator()(StringField f) { s.SetString(key, d.*f); }
    void operator()(ListField f) { s.SetIntList(key, d.*f); }
};

void ExtendWithZeros(std::vector<std::int32_t>& list, std::size_t size) {
    if (list.size() < size) list.resize(size, 0);
}

}  // namespace

void DataStorage::Load(const std::string& languageName) {
    dataRead = false;
    language = languageName;
    const DataStorage defaults(store_);
    for (const SavedField& f : kSavedFields) {
        if (std::string_view(f.key) == "App_ver") continue;  // read below, as the migration's trigger
        std::visit(Loader{*this, defaults, store_, f.key}, f.field);
    }
    ExtendWithZeros(QuestClearList, 23);
    if (ItemList.size() <= 115) ExtendWithZeros(ItemList, 116);

    app_ver = store_.GetString("App_ver", "");
    if (app_ver != kSaveVersion) {
        SaveGroup group(store_);
        if (app_ver.empty() && QuestBossMax >= 18 && TrainingRoom >= 1) {
            FirstFormFlg += "S06";
            Save("FirstFormFlg");
        }
        if (GuildShopLevel > 5) {
            GuildShopLevel = 5;
            Save("GuildShopLevel");
        }
        for (const char* key : {"ShopItemList", "ShopItemCnt"}) {
            std::vector<std::int32_t> list = store_.GetIntList(key, {0, 0});
            while (list.size() > 10) list.pop_back();
            store_.SetIntList(key, list);
        }
        app_ver = kSaveVersion;
        Save("App_ver");
    }
    // In memory only, like the list extensions: the save keeps what it holds
    // until an action saves the field again.
    stored_bounds::BoundGameState(*this);
    dataRead = true;
}

void DataStorage::Save(std::string_view key) {
    const SavedField& f = FieldFor(key);
    std::visit(Saver{*this, store_, f.key}, f.field);
}

void DataStorage::SaveAll(std::initializer_list<std::string_view> keys) {
    SaveGroup group(store_);
    for (std::string_view k : keys) Save(k);
}

int DataStorage::GetWaitMember() const {
    return static_cast<int>(std::count(Guild_Member_State.begin(), Guild_Member_State.end(), 0));
}

int DataStorage::GetQuestTotalFood() const {
    std::int64_t total = 0;
    for (std::int32_t state : Guild_Member_State)
        if (state > 0) total += GetQuestFood(state);
    return static_cast<int>(std::min<std::int64_t>(total, INT32_MAX));
}

std::int32_t ClampedAdd(std::int32_t value, std::int64_t delta, std::int32_t limit, std::int32_t lo) {
    std::int64_t sum;
    if (__builtin_add_overflow(static_cast<std::int64_t>(value), delta, &sum)) sum = delta < 0 ? INT64_MIN : INT64_MAX;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, lo, limit));
}
