// SPDX-License-Identifier: MIT
#include "members/bar/CharaData.h"

#include "platform/JsonText.h"
#include "state/DataStorage.h"
#include "state/StoredBounds.h"

namespace {

using json_text::Json;
using IntField = std::int32_t CharaData::*;

// Pairs a JSON key with a pointer to member, so c.*(k.field) reaches that field in whichever
// candidate is at hand.
struct IntKey {
    const char* key;
    IntField field;
};

// The stored keys in declaration order; "name" sits between rank and job.
constexpr IntKey kKeysBeforeName[] = {
    {"charaNo", &CharaData::charaNo},
    {"rank", &CharaData::rank},
};
constexpr IntKey kKeysAfterName[] = {
    {"job", &CharaData::job},   {"skill1", &CharaData::skill1}, {"skill2", &CharaData::skill2}, {"skill3", &CharaData::skill3},
    {"sLv1", &CharaData::sLv1}, {"sLv2", &CharaData::sLv2},     {"sLv3", &CharaData::sLv3},     {"hp", &CharaData::hp},
    {"atk", &CharaData::atk},   {"def", &CharaData::def},       {"spd", &CharaData::spd},       {"price", &CharaData::price},
};

}  // namespace

CharaData NewCandidate(Random& random) {
    CharaData c;
    // The range starts at 1 because 0 marks an empty slot.
    c.charaNo = random.Int(1, kPortraitCount);
    return c;
}

std::string CharaKey(int slot) { return "BarCharaData" + std::to_string(slot); }

std::string CharaToJson(const CharaData& c) {
    Json obj = Json::object();
    for (const IntKey& k : kKeysBeforeName) obj[k.key] = c.*(k.field);
    obj["name"] = c.name;
    for (const IntKey& k : kKeysAfterName) obj[k.key] = c.*(k.field);
    return json_text::Write(obj);
}

std::optional<CharaData> CharaFromJson(const std::string& text, const CharaData& base) {
    const std::optional<Json> obj = json_text::ParseObject(text);
    if (!obj) return std::nullopt;
    CharaData c = base;
    for (const IntKey& k : kKeysBeforeName) json_text::ReadInt(*obj, k.key, c.*(k.field));
    json_text::ReadString(*obj, "name", c.name);
    for (const IntKey& k : kKeysAfterName) json_text::ReadInt(*obj, k.key, c.*(k.field));
    // A damaged candidate reads as the nearest sound one.
    stored_bounds::BoundAbilities(c);
    c.price = stored_bounds::Count(c.price, DataStorage::kMoneyMax);
    return c;
}

std::optional<CharaData> LoadChara(SaveStore& store, int slot) {
    const std::string key = CharaKey(slot);
    // A hired slot still has an entry, with charaNo 0, and is returned as such; only a slot
    // without one ends here.
    if (!store.Has(key)) return std::nullopt;
    return CharaFromJson(store.GetString(key, ""));
}

void SaveChara(SaveStore& store, int slot, const CharaData& c) { store.SetString(CharaKey(slot), CharaToJson(c)); }
