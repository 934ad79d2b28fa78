// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/Game.h"
#include "platform/MemoryStores.h"
#include "production/forest/ForestController.h"

// The forest on in-memory stores with scripted draws and a fake clock; the
// state is loaded first so a test can set it up before the forest opens.
struct ForestFixture {
    explicit ForestFixture(const std::string& language = "English") : game(Services(language)) {
        game.Data().Load(language);
        game.Data().HelpFlg = "";
    }
    static Game::Services Services(const std::string& language) {
        Game::Services s = MemoryServices(language);
        s.random = std::make_unique<ScriptedRandom>();
        return s;
    }
    void Open() {
        game.Scenes().Load("ForestForm");
        game.Scenes().ApplyPendingLoad();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            game.Frame(Game::kFrame);
            Clock().AdvanceSeconds(Game::kFrame);
        }
    }
    // Runs frames until the first pop-up appears (the next one is drawn from
    // `draw` at the field's centre), then one more so it takes taps.
    Widget& NextPopUp(int draw) {
        Random().Ints({draw}).Reals({0, 0});
        for (int i = 0; i < 200 && !Random().Empty(); ++i) Frames(1);
        EXPECT_TRUE(Random().Empty()) << "no pop-up came";
        Frames(1);
        return *LastPopUp();
    }
    Widget* LastPopUp() {
        Widget& field = W("PopFoodPanel/PopLayer");
        for (auto it = field.children.rbegin(); it != field.children.rend(); ++it)
            if ((*it)->name == "PopFood") return it->get();
        return nullptr;
    }
    int PopUps() {
        int n = 0;
        for (auto& c : W("PopFoodPanel/PopLayer").children) n += c->name == "PopFood";
        return n;
    }
    ForestController& Forest() { return dynamic_cast<ForestController&>(*game.Scenes().Current()); }
    Widget& W(const std::string& path) { return game.Scenes().Current()->Root().Child(path); }
    DataStorage& Data() { return game.Data(); }
    ScriptedRandom& Random() { return static_cast<ScriptedRandom&>(*game.Svc().random); }
    FakeClock& Clock() { return static_cast<FakeClock&>(*game.Svc().clock); }
    MemorySaveStore& Save() { return static_cast<MemorySaveStore&>(*game.Svc().save); }
    MemoryPrefStore& Prefs() { return static_cast<MemoryPrefStore&>(*game.Svc().prefs); }
    RecordingAudio& Audio() { return static_cast<RecordingAudio&>(*game.Svc().audio); }
    int Logged(const std::string& entry) {
        int n = 0;
        for (const std::string& e : Audio().log) n += e == entry;
        return n;
    }

    Game game;
};
