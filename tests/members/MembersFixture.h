// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/Game.h"
#include "kit/PlaceholderScreen.h"
#include "platform/MemoryStores.h"
#include "state/MemberData.h"

// One of the member screens on in-memory stores, with scripted draws and a
// fake clock. The state is loaded first so a test can set it up before the
// screen opens.
struct MembersFixture {
    explicit MembersFixture(const std::string& language = "English") : game(Services(language)) {
        game.Data().Load(language);
        game.Data().HelpFlg = "";
        game.Data().eventName = "";
    }

    static Game::Services Services(const std::string& language) {
        Game::Services s = MemoryServices(language);
        s.random = std::make_unique<ScriptedRandom>();
        return s;
    }

    void Open(const std::string& scene) {
        game.Scenes().Load(scene);
        game.Scenes().ApplyPendingLoad();
    }
    // Leaves the screen for a scene that draws nothing.
    void Leave() {
        Context& ctx = game.Ctx();
        game.Scenes().Register("Elsewhere", [&ctx] { return std::make_unique<PlaceholderScreen>(ctx, "Elsewhere"); });
        Open("Elsewhere");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            game.Frame(Game::kFrame);
            Clock().AdvanceSeconds(Game::kFrame);
        }
    }
    void Tap(const std::string& path) {
        Widget& w = W(path);
        ASSERT_TRUE(w.Clickable()) << path << " is not clickable";
        ASSERT_TRUE(static_cast<bool>(w.onClick)) << path << " has no handler";
        w.onClick();
    }
    // A finger on a list node: press, optionally slide by dx, hold for
    // `seconds` of frames, release; the screen reads the touch every frame.
    void Touch(const std::string& path, float seconds = 0, float dx = 0) {
        Widget& w = W(path);
        TouchState& t = game.Input().touch;
        t = {TouchPhase::Began, 300, 500};
        if (w.onPressDown) w.onPressDown();
        Frames(1);
        t.phase = TouchPhase::Stationary;
        if (dx != 0) {
            t.x += dx;
            t.phase = TouchPhase::Moved;
            Frames(1);
            t.phase = TouchPhase::Stationary;
        }
        Frames(static_cast<int>(seconds / Game::kFrame + 0.5f));
        t.phase = TouchPhase::Ended;
        if (w.onPressUp) w.onPressUp();
        Frames(1);
        t.phase = TouchPhase::None;
    }
    void Script(const std::vector<int>& draws) {
        for (int d : draws) Random().Ints({d});
    }
    // A member record under its number, for the roster and the training hall.
    void AddMember(std::int32_t no, const MemberData& m, std::int32_t state = 0) {
        game.Data().Guild_Member_ID.push_back(no);
        game.Data().Guild_Member_State.push_back(state);
        SaveMember(Save(), no, m);
    }

    template <class S>
    S& Screen() {
        return dynamic_cast<S&>(*game.Scenes().Current());
    }
    Widget& W(const std::string& path) { return game.Scenes().Current()->Root().Child(path); }
    std::string Scene() { return game.Scenes().CurrentName(); }
    DataStorage& Data() { return game.Data(); }
    ScriptedRandom& Random() { return static_cast<ScriptedRandom&>(*game.Svc().random); }
    FakeClock& Clock() { return static_cast<FakeClock&>(*game.Svc().clock); }
    MemorySaveStore& Save() { return static_cast<MemorySaveStore&>(*game.Svc().save); }
    MemoryPrefStore& Prefs() { return static_cast<MemoryPrefStore&>(*game.Svc().prefs); }
    RecordingAudio& Audio() { return static_cast<RecordingAudio&>(*game.Svc().audio); }
    int Sounds(const std::string& name) {
        int n = 0;
        for (const std::string& e : Audio().log) n += e == "sound:" + name;
        return n;
    }

    Game game;
};
