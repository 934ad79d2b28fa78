// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "platform/SceneManager.h"
#include "state/Context.h"
#include "state/DataStorage.h"

// The assembled game: services, game state and scenes. The desktop front end
// and the headless driver both run it through Frame().
class Game {
public:
    struct Services {
        std::unique_ptr<SaveStore> save;
        std::unique_ptr<PrefStore> prefs;
        std::unique_ptr<Random> random;
        std::unique_ptr<Clock> clock;
        std::unique_ptr<Audio> audio;
        std::unique_ptr<Device> device;
    };
    explicit Game(Services services);
    ~Game();

    // Opens the first scene (the title).
    void Start();
    void Frame(float dt) {
        input_.time += dt;
        scenes_.Frame(dt);
    }

    Context& Ctx() { return ctx_; }
    DataStorage& Data() { return data_; }
    SceneManager& Scenes() { return scenes_; }
    InputState& Input() { return input_; }
    Services& Svc() { return svc_; }

    static constexpr float kFrame = 1.0f / 30.0f;

private:
    Services svc_;
    DataStorage data_;
    SceneManager scenes_;
    InputState input_;
    Context ctx_;
};

// In-memory services for tests: memory stores, a scripted or seeded random,
// a fake clock at `nowTicks`, recording audio and a fixed device.
Game::Services MemoryServices(const std::string& language = "English", std::uint64_t seed = 1, std::int64_t nowTicks = 0);
