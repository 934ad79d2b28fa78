// SPDX-License-Identifier: MIT
#include "app/HeadlessRun.h"

#include <iostream>
#include <random>

#include "app/DesktopDevice.h"
#include "app/SaveCommands.h"
#include "app/ScriptDriver.h"
#include "app/ScriptSaveHooks.h"
#include "platform/SqliteStores.h"

void OpenStores(Game::Services& services, const std::string& folder) {
    SqliteStores stores = OpenSqliteStores(folder);
    InstallDayBackups(*stores.save, *stores.prefs, folder, *services.clock, std::cerr);
    services.save = std::move(stores.save);
    services.prefs = std::move(stores.prefs);
}

std::unique_ptr<Random> NewRandom(const CommandLine& cl) {
    return std::make_unique<SeededRandom>(cl.seed ? *cl.seed : std::random_device{}());
}

int RunHeadless(Game::Services services, FakeClock* clock, const CommandLine& cl, std::string folder, std::istream& script,
                std::ostream& out, std::ostream& err) {
    while (true) {
        services.audio = std::make_unique<RecordingAudio>();
        Game game(std::move(services));
        game.Start();
        std::string restartDir;
        ScriptDriver driver(game, *clock, out, err, SaveHooks(game, folder, restartDir));
        const int rc = driver.Run(script);
        if (rc == 3) return rc;  // a save failed: nothing more is written
        game.Scenes().Pause();   // the app leaves: screens write their timers
        if (rc != 0 || restartDir.empty()) return rc;
        // `import`: the same script goes on with the game started again on
        // the imported save, at the same moment of the clock.
        const std::int64_t now = clock->NowTicks();
        services = Game::Services{};
        auto restarted = std::make_unique<FakeClock>(now);
        clock = restarted.get();
        services.clock = std::move(restarted);
        folder = restartDir;
        OpenStores(services, folder);
        services.random = NewRandom(cl);
        services.device = std::make_unique<DesktopDevice>(game.Ctx().device.LanguageName());
    }
}
