// SPDX-License-Identifier: MIT
#include "state/DataStorage.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "state/StoredBounds.h"
#include "state/StoredKeys.h"

namespace {

using IntField = std::int32_t DataStorage::*;
using FloatField = float DataStorage::*;
using StringField = std::string DataStorage::*;
using ListField = std::vector<std::int32_t> DataStorage::*;

struct SavedField {
    const char* key;
    std::variant<IntField, FloatField, StringField, ListField> field;
    int row;  // in the table of stored keys, which holds the default
    const stored_keys::Default& Initial() const { return stored_keys::kTable[row].initial; }
};

template <class T>
consteval stored_type::Code TypeOf() {
    if constexpr (std::is_same_v<T, std::int32_t>) return stored_type::kInt;
    else if constexpr (std::is_same_v<T, float>) return stored_type::kFloat;
    else if constexpr (std::is_same_v<T, std::string>) return stored_type::kString;
    else return stored_type::kIntList;
}

// A field under its key of the stored-key table; a key the table does not
// give to DataStorage with this field's type does not compile.
template <class T>
consteval SavedField Field(std::string_view key, T DataStorage::*field) {
    const int i = stored_keys::IndexOf(stored_keys::Store::Save, key);
    if (i < 0) throw "not a stored key";
    const stored_keys::Key& k = stored_keys::kTable[i];
    if (k.owner != "DataStorage" || k.type != TypeOf<T>()) throw "not a DataStorage key of this type";
    return {k.name.data(), field, i};
}

// Every saved field with its key, in declaration order. Defaults are the
// table's (a fresh DataStorage starts with them too), never the values in
// memory, so a second load (the driver's save command reloads) does not
// mistake them for defaults.
const SavedField kSavedFields[] = {
    Field("money", &DataStorage::money),
    Field("food", &DataStorage::food),
    Field("mana", &DataStorage::mana),
    Field("eventName", &DataStorage::eventName),
    Field("FirstFormFlg", &DataStorage::FirstFormFlg),
    Field("HelpFlg", &DataStorage::HelpFlg),
    Field("Total_Day", &DataStorage::Total_Day),
    Field("Total_Monster", &DataStorage::Total_Monster),
    Field("Total_Reward", &DataStorage::Total_Reward),
    Field("Max_Member", &DataStorage::Max_Member),
    Field("Guild_Member_ID", &DataStorage::Guild_Member_ID),
    Field("Guild_Member_State", &DataStorage::Guild_Member_State),
    Field("DormitoryLevel", &DataStorage::DormitoryLevel),
    Field("BlacksmithLevel", &DataStorage::BlacksmithLevel),
    Field("TrainingRoom", &DataStorage::TrainingRoom),
    Field("GuildShopLevel", &DataStorage::GuildShopLevel),
    Field("LuckyStatue", &DataStorage::LuckyStatue),
    Field("QuestListMax", &DataStorage::QuestListMax),
    Field("QuestBossID", &DataStorage::QuestBoss),
    Field("QuestBossMax", &DataStorage::QuestBossMax),
    Field("QuestBonusNo", &DataStorage::QuestBonusNo),
    Field("QuestBonusCnt", &DataStorage::QuestBonusCnt),
    Field("ItemList", &DataStorage::ItemList),
    Field("QuestClearList", &DataStorage::QuestClearList),
    Field("LuckyFlg", &DataStorage::LuckyFlg),
    Field("AdsBonusCnt", &DataStorage::AdsBonusCnt),
    Field("AdsBonusFlg", &DataStorage::AdsBonusFlg),
    Field("SoundVolume", &DataStorage::sound_volume),
    Field("DayEndDialog", &DataStorage::DayEndDialog),
    Field("App_ver", &DataStorage::app_ver),
};

const SavedField& FieldFor(std::string_view key) {
    for (const SavedField& f : kSavedFields)
        if (key == f.key) return f;
    // A misspelt key fails loudly here instead of silently saving nothing.
    throw std::logic_error("DataStorage has no save key '" + std::string(key) + "'");
}

struct Loader {
    DataStorage& d;
    SaveStore& s;
    const SavedField& f;
    void operator()(IntField field) { d.*field = s.GetInt(f.key, f.Initial().number); }
    void operator()(FloatField field) { d.*field = s.GetFloat(f.key, f.Initial().real); }
    void operator()(StringField field) { d.*field = s.GetString(f.key, std::string(f.Initial().text)); }
    void operator()(ListField field) { d.*field = s.GetIntList(f.key, NewGameList(f.Initial().list)); }
};

struct Resetter {
    DataStorage& d;
    const SavedField& f;
    void operator()(IntField field) { d.*field = f.Initial().number; }
    void operator()(FloatField field) { d.*field = f.Initial().real; }
    void operator()(StringField field) { d.*field = std::string(f.Initial().text); }
    void operator()(ListField field) { d.*field = NewGameList(f.Initial().list); }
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
    // Grows and never cuts, so entries beyond `size` survive.
    if (list.size() < size) list.resize(size, 0);
}

}  // namespace

void DataStorage::Load(const std::string& languageName) {
    dataRead = false;
    language = languageName;
    for (const SavedField& f : kSavedFields) {
        if (std::string_view(f.key) == "App_ver") continue;  // read below, as the migration's trigger
        std::visit(Loader{*this, store_, f}, f.field);
    }
    ExtendWithZeros(QuestClearList, 23);
    if (ItemList.size() <= 115) ExtendWithZeros(ItemList, 116);

    app_ver = store_.GetString("App_ver", std::string(FieldFor("App_ver").Initial().text));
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
        for (const char* key :
             {stored_keys::Owned(stored_keys::Save, "ShopItemList"), stored_keys::Owned(stored_keys::Save, "ShopItemCnt")}) {
            std::vector<std::int32_t> list =
                store_.GetIntList(key, NewGameList(stored_keys::Find(stored_keys::Save, key)->initial.list));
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

void DataStorage::ResetToNewGame(std::string_view key) {
    const SavedField& f = FieldFor(key);
    std::visit(Resetter{*this, f}, f.field);
    Save(key);
}

void DataStorage::SaveAll(std::initializer_list<std::string_view> keys) {
    SaveGroup group(store_);
    for (std::string_view k : keys) Save(k);
}

int DataStorage::GetWaitMember() const {
    // State 0 is the one counted as waiting.
    return static_cast<int>(std::count(Guild_Member_State.begin(), Guild_Member_State.end(), 0));
}

int DataStorage::GetQuestTotalFood() const {
    std::int64_t total = 0;
    for (std::int32_t state : Guild_Member_State)
        if (state > 0) total += GetQuestFood(state);
    // Summed in 64 bits and cut at INT32_MAX, so a large total cannot wrap to a negative one. Each
    // member with a state above 0 adds that quest's food, so three members on one quest count it
    // three times.
    return static_cast<int>(std::min<std::int64_t>(total, INT32_MAX));
}

std::int32_t ClampedAdd(std::int32_t value, std::int64_t delta, std::int32_t limit, std::int32_t lo) {
    std::int64_t sum;
    // A 32-bit value can push the sum past the 64-bit range only in the direction of `delta`, so
    // its sign tells which end to use.
    if (__builtin_add_overflow(static_cast<std::int64_t>(value), delta, &sum)) sum = delta < 0 ? INT64_MIN : INT64_MAX;
    // With limits 0 and 100, 90 + 20 gives 100 and 10 - 30 gives 0. `lo` must not exceed `limit`,
    // as std::clamp requires.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, lo, limit));
}
