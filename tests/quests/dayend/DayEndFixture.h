// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/Game.h"
#include "platform/MemoryStores.h"
#include "quests/dayend/DayEndController.h"
#include "state/MemberData.h"

// The day-end screen on in-memory stores. The state is loaded first so a
// test can prepare the guild before the screen opens. `scripted` replaces the
// seeded draws with a ScriptedRandom.
struct DayEndFixture {
    explicit DayEndFixture(const std::string& language = "English", bool scripted = false) : game(Services(language, scripted)) {
        game.Data().Load(language);
        game.Data().eventName = "";
    }
    static Game::Services Services(const std::string& language, bool scripted) {
        Game::Services s = MemoryServices(language, 7);
        if (scripted) s.random = std::make_unique<ScriptedRandom>();
        return s;
    }

    // A member who cannot lose: every quest and boss falls to them.
    static MemberData Champion(const std::string& name, int charaNo = 3) {
        MemberData m;
        m.name = name;
        m.charaNo = charaNo;
        m.level = 40;
        m.exp = 5000;
        m.job = 1;
        m.hp = m.atk = m.def = 99'999;
        m.spd = 5'000;
        return m;
    }
    // Puts the guild's roster as given: member numbers, records and states.
    void Roster(const std::vector<std::pair<MemberData, std::int32_t>>& members) {
        DataStorage& d = Data();
        d.Guild_Member_ID.clear();
        d.Guild_Member_State.clear();
        for (std::size_t k = 0; k < members.size(); ++k) {
            SaveMember(Save(), static_cast<std::int32_t>(k), members[k].first);
            d.Guild_Member_ID.push_back(static_cast<std::int32_t>(k));
            d.Guild_Member_State.push_back(members[k].second);
        }
        d.Max_Member = static_cast<std::int32_t>(members.size());
    }

    void Open() {
        game.Scenes().Load("DayEndForm");
        game.Scenes().ApplyPendingLoad();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            game.Frame(Game::kFrame);
            static_cast<FakeClock&>(*game.Svc().clock).AdvanceSeconds(Game::kFrame);
        }
    }
    // Runs the day end until the loading view is gone.
    void RunDay() {
        for (int i = 0; i < 2000 && Screen().Running(); ++i) Frames(1);
        ASSERT_FALSE(Screen().Running());
        Frames(1);
        ASSERT_FALSE(Shown("LoadAnimePanel"));
    }
    // Lets a screen change (fade) finish.
    void Settle() { Frames(30); }
    void Tap(const std::string& path) {
        Widget& w = W(path);
        ASSERT_TRUE(w.Clickable()) << path << " is not clickable";
        w.onClick();
    }

    DayEndController& Screen() { return dynamic_cast<DayEndController&>(*game.Scenes().Current()); }
    Widget& W(const std::string& path) { return game.Scenes().Current()->Root().Child(path); }
    bool Shown(const std::string& path) { return W(path).ShownInTree(); }
    std::string Scene() { return game.Scenes().CurrentName(); }
    DataStorage& Data() { return game.Data(); }
    ScriptedRandom& Scripted() { return static_cast<ScriptedRandom&>(*game.Svc().random); }
    MemorySaveStore& Save() { return static_cast<MemorySaveStore&>(*game.Svc().save); }
    RecordingAudio& Audio() { return static_cast<RecordingAudio&>(*game.Svc().audio); }

    Game game;
};
