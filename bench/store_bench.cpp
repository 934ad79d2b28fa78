// SPDX-License-Identifier: MIT
// Start-up cost of the save file: opening it (with its integrity check) and
// DataStorage::Load, on a new guild and on a full one. The title screen waits
// for this, so it must stay far below a third of a second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/SqliteSaveStore.h"
#include "state/DataStorage.h"
#include "state/MemberData.h"

namespace {

class BenchDir {
public:
    BenchDir() {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/pigtail-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string Save() const { return path_ + "/save.sqlite3"; }

private:
    std::string path_;
};

// A late game: 32 members with records, every list at its full length.
void WriteFullSave(const std::string& path) {
    SqliteSaveStore store(path);
    DataStorage data(store);
    data.Load("English");
    SaveGroup group(store);
    data.Max_Member = 32;
    data.money = DataStorage::kMoneyMax;
    data.Guild_Member_ID.clear();
    data.Guild_Member_State.clear();
    for (int n = 0; n < 32; ++n) {
        data.Guild_Member_ID.push_back(n);
        data.Guild_Member_State.push_back(n % 24);
        MemberData m;
        m.charaNo = n % 40;
        m.level = 99;
        m.exp = 9'999'999;
        m.rank = 5;
        m.name = "メンバー" + std::to_string(n);
        m.job = 1 + n % 6;
        m.skill1 = 10 + n;
        m.sLv1 = m.sLv2 = m.sLv3 = 10;
        m.weapon = m.armor = 99;
        m.hp = m.atk = m.def = m.spd = 9'999;
        m.tensei = 3;
        SaveMember(store, n, m);
    }
    data.ItemList.assign(116, DataStorage::kItemMax);
    data.QuestClearList.assign(23, 9'999);
    data.SaveAll({"Max_Member", "money", "Guild_Member_ID", "Guild_Member_State", "ItemList", "QuestClearList"});
    std::vector<std::int32_t> ten(10, 12'345);
    for (const char* key : {"ShopItemList", "ShopItemCnt", "arMineSeedNo", "arMineBonus", "arMineTime", "arMineMaxTime"})
        store.SetIntList(key, ten);
    for (const char* key : {"BarCharaData1", "BarCharaData2", "BarCharaData3"})
        store.SetString(key, R"({"charaNo":12,"name":"Cand","rank":3,"job":2,"skill1":4,"skill2":5,"skill3":6})");
}

// Open the file and load the game state, as the title screen does.
void OpenAndLoad(const std::string& path, benchmark::State& state) {
    SqliteSaveStore store(path);
    DataStorage data(store);
    data.Load("English");
    benchmark::DoNotOptimize(data.ItemList.data());
    if (!data.dataRead) state.SkipWithError("not loaded");
}

void BM_StartupNewGuild(benchmark::State& state) {
    BenchDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        std::filesystem::remove(dir.Save(), ec);
        state.ResumeTiming();
        OpenAndLoad(dir.Save(), state);  // creates the file and stamps the version
    }
}
BENCHMARK(BM_StartupNewGuild)->Unit(benchmark::kMillisecond);

void BM_StartupFullGuild(benchmark::State& state) {
    BenchDir dir;
    WriteFullSave(dir.Save());
    for (auto _ : state) OpenAndLoad(dir.Save(), state);
}
BENCHMARK(BM_StartupFullGuild)->Unit(benchmark::kMillisecond);

// The full guild again, with the 32 member records read as the roster does.
void BM_StartupFullGuildWithMembers(benchmark::State& state) {
    BenchDir dir;
    WriteFullSave(dir.Save());
    for (auto _ : state) {
        SqliteSaveStore store(dir.Save());
        DataStorage data(store);
        data.Load("English");
        for (std::int32_t n : data.Guild_Member_ID) benchmark::DoNotOptimize(LoadMemberOrDefault(store, n).level);
    }
}
BENCHMARK(BM_StartupFullGuildWithMembers)->Unit(benchmark::kMillisecond);

}  // namespace
