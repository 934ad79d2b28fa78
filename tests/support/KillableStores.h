// SPDX-License-Identifier: MIT
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/DataDir.h"
#include "platform/SaveArchive.h"
#include "platform/SqlitePrefStore.h"
#include "platform/SqliteSaveStore.h"
#include "platform/SqliteStores.h"
#include "state/DataStorage.h"
#include "tests/quests/dayend/KillSwitchStore.h"

// Passes everything to a real preference store; its save counts as one more
// write of `writes` (and can be cut like them).
class KillSwitchPrefs final : public PrefStore {
public:
    KillSwitchPrefs(PrefStore& inner, KillSwitchStore& writes) : inner_(inner), writes_(writes) {}
    bool Has(const std::string& key) override { return inner_.Has(key); }
    std::int32_t GetInt(const std::string& key, std::int32_t def) override { return inner_.GetInt(key, def); }
    float GetFloat(const std::string& key, float def) override { return inner_.GetFloat(key, def); }
    std::string GetString(const std::string& key, const std::string& def) override { return inner_.GetString(key, def); }
    void SetInt(const std::string& key, std::int32_t v) override { inner_.SetInt(key, v); }
    void SetFloat(const std::string& key, float v) override { inner_.SetFloat(key, v); }
    void SetString(const std::string& key, const std::string& v) override { inner_.SetString(key, v); }
    std::map<std::string, PrefValue> Unsaved() const override { return inner_.Unsaved(); }

protected:
    void SaveNow() override {
        if (inner_.Unsaved().empty()) return;  // nothing to write, nothing to cut
        writes_.Tick();
        inner_.Save();
    }

private:
    PrefStore& inner_;
    KillSwitchStore& writes_;
};

// Both stores of a save folder as the game opens them (a group a kill cut
// in two is finished), each write of either store countable and cuttable.
struct KillableStores {
    explicit KillableStores(const std::string& folder)
        : diskSave((std::filesystem::create_directories(folder), folder + "/" + kSaveFileName)),
          diskPrefs(folder + "/" + kPrefFileName),
          save(diskSave, 0),
          prefs(diskPrefs, save),
          data(save) {
        save.LinkPrefs(prefs);
        data.Load("English");
    }
    // Counts from here on and kills before the `killAt`th write (0: never).
    void Arm(long killAt) { save.Arm(killAt); }
    long Writes() const { return save.Writes(); }

    SqliteSaveStore diskSave;
    SqlitePrefStore diskPrefs;
    KillSwitchStore save;
    KillSwitchPrefs prefs;
    DataStorage data;
};

// A save folder as a started game leaves it (loaded and migrated once),
// then changed by `setUp`.
inline void PrepareSave(const std::string& folder, const std::function<void(SqliteStores&, DataStorage&)>& setUp) {
    SqliteStores stores = OpenSqliteStores(folder);
    DataStorage data(*stores.save);
    data.Load("English");
    setUp(stores, data);
    stores.prefs->Save();
}

// Every row of both stores of a folder, opened as the game opens it; the
// bookkeeping of the save group and of the clock is left out, as a player
// never sees it.
inline std::map<std::string, std::string> TakeBothStores(const std::string& folder) {
    SqliteStores stores = OpenSqliteStores(folder);
    std::map<std::string, std::string> rows;
    const auto add = [&rows](const char* side, const std::vector<StoredRow>& list) {
        for (const StoredRow& r : list) {
            if (r.key == SaveStore::kGroupPrefsKey || r.key == PrefStore::kGroupNoKey || r.key == "RealTime_LatestSeen") continue;
            rows[std::string(side) + r.key] = r.text + "|" + std::to_string(r.integer) + "|" + std::to_string(r.real);
        }
    };
    add("save:", ReadStoredRows(stores.save->Database(), "save_values"));
    add("prefs:", ReadStoredRows(stores.prefs->Database(), "pref_values"));
    return rows;
}
