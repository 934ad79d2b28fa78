// SPDX-License-Identifier: MIT
#include "app/SaveImportRules.h"

#include "platform/JsonText.h"
#include "platform/StoredType.h"
#include "state/StoredKeys.h"

namespace {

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

// Every key of the stored-key table must hold the type the game reads it
// as; a key the game does not know is carried over as it is.
std::string CheckTypes(const std::vector<StoredRow>& rows, stored_keys::Store store) {
    for (const StoredRow& row : rows) {
        const stored_keys::Key* key = stored_keys::Find(store, row.key);
        if (key && key->type != row.type)
            return Refuse(row.key, "does not hold the type the game reads", "の型がゲームの読む型と違います");
    }
    return "";
}

}  // namespace

std::string CheckGameSave(const SaveContents& contents) {
    std::string problem = CheckTypes(contents.save, stored_keys::Store::Save);
    if (problem.empty()) problem = CheckTypes(contents.prefs, stored_keys::Store::Prefs);
    if (!problem.empty()) return problem;
    for (const StoredRow& row : contents.save) {
        if (!IsMemberKey(row.key)) continue;
        if (row.type != stored_type::kString || !json_text::ParseObject(row.text))
            return Refuse(row.key, "is not a member record the game can read", "は読み込めるメンバーの記録ではありません");
    }
    return "";
}
