// SPDX-License-Identifier: MIT
#include "app/SaveImportRules.h"

#include "platform/JsonText.h"
#include "platform/StoredType.h"
#include "state/StoredKeys.h"

namespace {

bool IsMemberKey(const std::string& key) {
    // "MemberData12" is a member key; "MemberData" without a number and "MemberData1a" are not,
    // and pass as unknown keys.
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

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The reason without the closing words the heading says already.
std::string Reason(std::string line, const std::string& closing, const std::string& path, const std::string& name) {
    ReplaceAll(line, path, name);
    if (line.size() >= closing.size() && line.compare(line.size() - closing.size(), closing.size(), closing) == 0)
        line.erase(line.size() - closing.size());
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

}  // namespace

SaveLoadRefusal LoadRefusal(const std::string& error, const std::string& path, const std::string& name) {
    const std::size_t split = error.find('\n');
    const std::string en = error.substr(0, split);
    const std::string ja = split == std::string::npos ? en : error.substr(split + 1);
    return {"This file was not loaded as the save, and nothing was changed.\n" + Reason(en, "Nothing was changed.", path, name),
            "このファイルはセーブとして読み込みませんでした。何も変更していません。\n" +
                Reason(ja, "何も変更していません。", path, name)};
}
