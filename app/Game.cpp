// SPDX-License-Identifier: MIT
#include "app/Game.h"

#include "app/SceneRegistry.h"
#include "platform/MemoryStores.h"

Game::Game(Services services)
    : svc_(std::move(services)), data_(*svc_.save), ctx_{data_,       *svc_.save,   *svc_.prefs, *svc_.random, *svc_.clock,
                                                         *svc_.audio, *svc_.device, scenes_,     input_} {
    RegisterScenes(ctx_);
}

Game::~Game() = default;

void Game::Start() {
    scenes_.Load(kTitleScene);
    scenes_.ApplyPendingLoad();
}

Game::Services MemoryServices(const std::string& language, std::uint64_t seed, std::int64_t nowTicks) {
    Game::Services s;
    s.save = std::make_unique<MemorySaveStore>();
    s.prefs = std::make_unique<MemoryPrefStore>();
    s.save->LinkPrefs(*s.prefs);
    s.random = std::make_unique<SeededRandom>(seed);
    s.clock = std::make_unique<FakeClock>(nowTicks ? nowTicks : ticks::FromCivil(2026, 1, 1, 9, 0, 0));
    s.audio = std::make_unique<RecordingAudio>();
    s.device = std::make_unique<FixedDevice>(language);
    return s;
}
