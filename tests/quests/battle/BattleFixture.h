// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/MemoryStores.h"
#include "platform/Random.h"
#include "state/DataStorage.h"
#include "state/ItemCatalogue.h"
#include "state/MemberData.h"

// A guild on in-memory stores with scripted draws, for battle rules.
struct BattleFixture : ::testing::Test {
    MemorySaveStore store;
    DataStorage data{store};
    ScriptedRandom random;

    BattleFixture() {
        data.language = "English";
        data.ItemList.assign(ItemCatalogue::kItemCount, 0);
        data.Guild_Member_ID = {1};
        data.Guild_Member_State = {1};
    }

    // A member at the top level (no level-ups to script) with plain gear.
    static MemberData Hero(int job = 0) {
        MemberData m;
        m.name = "Hero";
        m.job = job;
        m.level = 99;
        m.exp = 0;
        m.hp = 1000;
        m.atk = 100;
        m.def = 100;
        m.spd = 100;
        return m;
    }
    void Put(int memberNo, const MemberData& m) { SaveMember(store, memberNo, m); }
    // Queues the same draw `n` times.
    void Repeat(int value, int n) {
        for (int i = 0; i < n; ++i) random.Ints({value});
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
        return n;
    }
};
