// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/Game.h"
#include "kit/PlaceholderScreen.h"
#include "platform/MemoryStores.h"
#include "platform/StoredTimestamp.h"
#include "shell/home/Guild_Home_Controller.h"

// The guild home on in-memory stores with scripted draws and a fake clock.
// The state is loaded first so a test can set it up before the home opens.
struct HomeFixture {
    explicit HomeFixture(const std::string& language = "English") : game(Services(language)) {
        game.Data().Load(language);
        game.Data().HelpFlg = "";  // the help panel only where a test asks for it
        // The home only has to lead to the day end; the day end itself (with
        // its own draws) is tested on its own.
        Context& ctx = game.Ctx();
        game.Scenes().Register("DayEndForm", [&ctx] { return std::make_unique<PlaceholderScreen>(ctx, "DayEndForm"); });
    }

    static Game::Services Services(const std::string& language) {
        Game::Services s = MemoryServices(language);
        s.random = std::make_unique<ScriptedRandom>();
        return s;
    }

    // Opens the home; `figureDraws` are the decorative figures' draws.
    void Open(std::initializer_list<int> figureDraws = {50, 50, 50}) {
        Random().Ints(figureDraws);
        game.Scenes().Load("Guild_Home");
        game.Scenes().ApplyPendingLoad();
        EXPECT_TRUE(Random().Empty()) << "the home drew fewer numbers than scripted";
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            game.Frame(Game::kFrame);
            Clock().AdvanceSeconds(Game::kFrame);
        }
    }
    // Lets a screen change (fade) finish.
    void Settle() { Frames(30); }

    Guild_Home_Controller& Home() { return dynamic_cast<Guild_Home_Controller&>(*game.Scenes().Current()); }
    Widget& W(const std::string& path) { return game.Scenes().Current()->Root().Child(path); }
    std::string Scene() { return game.Scenes().CurrentName(); }
    DataStorage& Data() { return game.Data(); }
    ScriptedRandom& Random() { return static_cast<ScriptedRandom&>(*game.Svc().random); }
    FakeClock& Clock() { return static_cast<FakeClock&>(*game.Svc().clock); }
    MemorySaveStore& Save() { return static_cast<MemorySaveStore&>(*game.Svc().save); }
    MemoryPrefStore& Prefs() { return static_cast<MemoryPrefStore&>(*game.Svc().prefs); }
    RecordingAudio& Audio() { return static_cast<RecordingAudio&>(*game.Svc().audio); }
    std::string StoredBonusDate() { return Prefs().GetString(Guild_Home_Controller::kBonusDateKey, ""); }
    int Sounds(const std::string& name) {
        int n = 0;
        for (const std::string& e : Audio().log) n += e == "sound:" + name;
        return n;
    }

    Game game;
};
