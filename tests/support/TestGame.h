// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "platform/MemoryStores.h"

// A whole game on in-memory stores with a fake clock, driven like a player
// would: by the driver's commands. Tests reach into the stores and widgets.
struct TestGame {
    explicit TestGame(const std::string& language = "English", std::uint64_t seed = 1)
        : game(MemoryServices(language, seed)),
          clock(static_cast<FakeClock&>(*game.Svc().clock)),
          driver(game, clock, out, err) {}

    // Loads the state as the title would and opens `scene` directly.
    void Open(const std::string& scene) {
        if (!game.Data().dataRead) game.Data().Load(game.Ctx().device.LanguageName());
        game.Scenes().Load(scene);
        game.Scenes().ApplyPendingLoad();
    }
    // Runs a driver command; fails the test when it fails.
    void Do(const std::string& line) {
        std::string error;
        EXPECT_TRUE(driver.Execute(line, error)) << line << ": " << error;
    }
    // Runs a driver command and returns what it played, in order.
    std::vector<std::string> Played(const std::string& line) {
        const std::size_t before = Audio().log.size();
        Do(line);
        return {Audio().log.begin() + static_cast<std::ptrdiff_t>(before), Audio().log.end()};
    }
    bool Try(const std::string& line) {
        std::string error;
        return driver.Execute(line, error);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) driver.Step();
    }
    Screen& Current() { return *game.Scenes().Current(); }
    Widget& W(const std::string& path) { return Current().Root().Child(path); }
    MemorySaveStore& Save() { return static_cast<MemorySaveStore&>(*game.Svc().save); }
    MemoryPrefStore& Prefs() { return static_cast<MemoryPrefStore&>(*game.Svc().prefs); }
    RecordingAudio& Audio() { return static_cast<RecordingAudio&>(*game.Svc().audio); }
    FixedDevice& Device() { return static_cast<FixedDevice&>(*game.Svc().device); }
    DataStorage& Data() { return game.Data(); }

    Game game;
    FakeClock& clock;
    std::ostringstream out, err;
    ScriptDriver driver;
};
