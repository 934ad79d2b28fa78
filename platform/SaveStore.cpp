// SPDX-License-Identifier: MIT
#include "platform/SaveStore.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>

namespace {

// The preference values a group carried: {"no": N, "prefs": {key: [type, value]}}.
struct GroupPrefs {
    std::int64_t no = 0;
    std::map<std::string, PrefValue> values;
};

std::string Encode(const GroupPrefs& group) {
    nlohmann::json prefs = nlohmann::json::object();
    for (const auto& [key, value] : group.values) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) prefs[key] = {"i", *i};
        else if (const auto* f = std::get_if<float>(&value)) prefs[key] = {"f", static_cast<double>(*f)};
        else prefs[key] = {"s", std::get<std::string>(value)};
    }
    // Text that is not UTF-8 (a typed name) is replaced rather than thrown on.
    return nlohmann::json{{"no", group.no}, {"prefs", prefs}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// nullopt when the text is not what Encode writes.
std::optional<GroupPrefs> Decode(const std::string& text) {
    const nlohmann::json in = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!in.is_object() || !in.contains("no") || !in["no"].is_number_integer() || !in.contains("prefs") ||
        !in["prefs"].is_object())
        return std::nullopt;
    GroupPrefs group;
    group.no = in["no"].get<std::int64_t>();
    for (const auto& [key, pair] : in["prefs"].items()) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) return std::nullopt;
        const std::string type = pair[0].get<std::string>();
        const nlohmann::json& v = pair[1];
        if (type == "i" && v.is_number_integer()) group.values[key] = v.get<std::int32_t>();
        else if (type == "f" && v.is_number()) group.values[key] = static_cast<float>(v.get<double>());
        else if (type == "s" && v.is_string()) group.values[key] = v.get<std::string>();
        else return std::nullopt;
    }
    return group;
}

void Put(PrefStore& prefs, const std::string& key, const PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) prefs.SetInt(key, *i);
    else if (const auto* f = std::get_if<float>(&value)) prefs.SetFloat(key, *f);
    else prefs.SetString(key, std::get<std::string>(value));
}

}  // namespace

void SaveStore::LinkPrefs(PrefStore& prefs) {
    prefs_ = &prefs;
    const std::optional<GroupPrefs> last = Decode(GetString(kGroupPrefsKey, ""));
    if (!last) return;
    groupNo_ = last->no;
    // The last group committed here but was killed before its preference
    // values were saved there: they are put in now, as it would have.
    if (prefs.GetString(PrefStore::kGroupNoKey, "") == std::to_string(last->no)) return;
    for (const auto& [key, value] : last->values) Put(prefs, key, value);
    prefs.SetString(PrefStore::kGroupNoKey, std::to_string(last->no));
    prefs.Save();
}

void SaveStore::BeginGroup() {
    BeginTransaction();
    if (depth_++ > 0) return;
    unwindingAtBegin_ = std::uncaught_exceptions();
    if (prefs_) prefs_->held_ = true;
}

void SaveStore::EndGroup() {
    if (depth_ == 0 || --depth_ > 0 || !prefs_) return EndTransaction();
    prefs_->held_ = false;
    // A group left by an exception does not land; its preference values stay
    // in memory, unsaved, as the save store's part is rolled back.
    const bool unwinding = std::uncaught_exceptions() > unwindingAtBegin_;
    GroupPrefs carried;
    if (!unwinding) carried.values = prefs_->Unsaved();
    if (carried.values.empty()) return EndTransaction();
    carried.no = groupNo_ + 1;
    try {
        SetString(kGroupPrefsKey, Encode(carried));
    } catch (...) {
        try {
            EndTransaction();  // the failed write makes it roll back
        } catch (...) {
        }
        throw;
    }
    EndTransaction();
    groupNo_ = carried.no;
    prefs_->SetString(PrefStore::kGroupNoKey, std::to_string(carried.no));
    prefs_->SaveNow();
}

void PrefStore::Save() {
    if (!held_) SaveNow();
}
