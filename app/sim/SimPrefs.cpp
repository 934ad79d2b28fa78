// SPDX-License-Identifier: MIT
#include "app/sim/SimPrefs.h"

#include <nlohmann/json.hpp>

bool SimPrefs::Has(const std::string& key) { return pending_.count(key) != 0 || real_.Has(key); }

// A pending value of another type reads as the default, as the real store does.
std::int32_t SimPrefs::GetInt(const std::string& key, std::int32_t def) {
    // Pending returns null both for an absent key and for a value of another type; this check
    // tells them apart.
    if (pending_.count(key)) {
        const auto* v = Pending<std::int32_t>(key);
        return v ? *v : def;
    }
    return real_.GetInt(key, def);
}

float SimPrefs::GetFloat(const std::string& key, float def) {
    if (pending_.count(key)) {
        const auto* v = Pending<float>(key);
        return v ? *v : def;
    }
    return real_.GetFloat(key, def);
}

std::string SimPrefs::GetString(const std::string& key, const std::string& def) {
    if (pending_.count(key)) {
        const auto* v = Pending<std::string>(key);
        return v ? *v : def;
    }
    return real_.GetString(key, def);
}

std::string SimPrefs::PendingText() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : pending_) {
        // The tag keeps a float of 2 from coming back as an int: it is stored as ["f",2.0].
        // Widening to double is exact.
        if (const auto* i = std::get_if<std::int32_t>(&value)) out[key] = {"i", *i};
        else if (const auto* f = std::get_if<float>(&value)) out[key] = {"f", static_cast<double>(*f)};
        else out[key] = {"s", std::get<std::string>(value)};
    }
    return out.dump();
}

bool SimPrefs::ApplyToReal(const std::string& text) {
    // With exceptions off, broken text parses to a discarded value, which is no object and so
    // returns false below.
    const nlohmann::json in = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!in.is_object()) return false;
    for (const auto& [key, pair] : in.items()) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) return false;
        const std::string type = pair[0].get<std::string>();
        const nlohmann::json& v = pair[1];
        if (type == "i" && v.is_number_integer()) real_.SetInt(key, v.get<std::int32_t>());
        else if (type == "f" && v.is_number()) real_.SetFloat(key, static_cast<float>(v.get<double>()));
        else if (type == "s" && v.is_string()) real_.SetString(key, v.get<std::string>());
        else return false;
    }
    // Reached only when each entry matched its tag; a bad one returns earlier, with the entries
    // before it set but not saved.
    real_.Save();
    return true;
}

void SimPrefs::FlushToReal() {
    for (const auto& [key, value] : pending_) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) real_.SetInt(key, *i);
        else if (const auto* f = std::get_if<float>(&value)) real_.SetFloat(key, *f);
        else real_.SetString(key, std::get<std::string>(value));
    }
    pending_.clear();
}
