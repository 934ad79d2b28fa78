// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/AboutText.h"
#include "app/CommandLine.h"
#include "app/DesktopDevice.h"
#include "app/Game.h"
#include "app/HeadlessRun.h"
#include "app/RefusalNotice.h"
#include "app/SaveCommands.h"
#include "app/ScriptDriver.h"
#include "app/ScriptSaveHooks.h"
#include "app/WindowPlace.h"
#include "app/sim/SimCommand.h"
#include "platform/DataDir.h"
#include "platform/SaveFileError.h"
#include "shell/system/SystemSettings.h"

#ifdef PIGTAIL_WITH_SDL
#include "app/sdl/FrontEnd.h"
#include "app/sdl/MessageBox.h"
#endif

namespace {
// A refusal on the error output, and in a message box for a player who
// started the game from a desktop menu; `status` is returned.
int Refuse(int status, const std::string& text, const CommandLine& cl, const std::string& language) {
    std::fprintf(stderr, "pigtail: %s\n", text.c_str());
#ifdef PIGTAIL_WITH_SDL
    if (refusal_notice::WantsMessageBox(cl, ::isatty(STDIN_FILENO), ::isatty(STDERR_FILENO)))
        ShowErrorBox(refusal_notice::Title(language), refusal_notice::InLanguage(text, language));
#endif
    return status;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "sim") return SimMain(argc - 2, argv + 2);
    CommandLine cl;
    std::string error;
    if (!ParseCommandLine(argc, argv, cl, error)) {
        std::fprintf(stderr, "pigtail: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (cl.help || cl.version) {
        const std::string text = cl.help ? std::string(kUsage) + kOptionHelp + BugReportText() : VersionText();
        if (WriteAll(stdout, text)) return 0;
        std::fprintf(stderr, "pigtail: cannot write to the standard output\n");
        return 1;
    }
    // The language of a refusal before the save tells the chosen one.
    const std::string startLanguage = cl.language.empty() ? LanguageFromEnvironment() : cl.language;
    std::string dataDir;
    try {
        dataDir = cl.dataDir.empty() ? DefaultDataDir() : cl.dataDir;
    } catch (const SaveFileError& e) {
        return Refuse(3, e.what(), cl, startLanguage);
    }
    if (cl.action != SaveAction::None) return RunSaveAction(cl.action, cl.actionFile, dataDir, std::cout, std::cerr);

    std::ifstream scriptFile;
    std::istream* script = OpenScript(cl, scriptFile);
    if (!cl.script.empty() && !script) {
        std::fprintf(stderr, "pigtail: cannot read the script %s\n", cl.script.c_str());
        return 2;
    }

    Game::Services services;
    // Scripts run on a fake wall clock that moves with frame time and the clock command.
    FakeClock* scriptClock = nullptr;
    if (script) {
        auto clock = std::make_unique<FakeClock>(cl.nowTicks ? *cl.nowTicks : SystemClock().NowTicks());
        scriptClock = clock.get();
        services.clock = std::move(clock);
    } else {
        services.clock = std::make_unique<SystemClock>();
    }
    try {
        OpenStores(services, dataDir);
    } catch (const SaveFileError& e) {
        return Refuse(3, StartRefusal(e, dataDir), cl, startLanguage);
    }
    services.random = NewRandom(cl);
    services.device = std::make_unique<DesktopDevice>(
        cl.language.empty() ? system_settings::StartLanguage(*services.prefs, LanguageFromEnvironment()) : cl.language);
    const std::string playLanguage = services.device->LanguageName();

    try {
        if (cl.headless) return RunHeadless(std::move(services), scriptClock, cl, dataDir, *script, std::cout, std::cerr);
#ifdef PIGTAIL_WITH_SDL
        FrontEndOptions options;
        options.offscreen = cl.offscreen;
        options.renderer = cl.renderer;
        options.keptPlace = window_place::Load(*services.prefs);
        std::unique_ptr<FrontEnd> front = FrontEnd::Create(options, error);
        if (!front) {
            std::fprintf(stderr, "pigtail: cannot open the window: %s\n(try --headless)\n", error.c_str());
            if (refusal_notice::WantsMessageBox(cl, ::isatty(STDIN_FILENO), ::isatty(STDERR_FILENO)))
                ShowErrorBox(refusal_notice::Title(playLanguage), playLanguage == "Japanese"
                                                                      ? "ウィンドウを開けません: " + error
                                                                      : "Cannot open the window: " + error);
            return 4;
        }
        services.audio = front->CreateAudio();
        Game game(std::move(services));
        game.Start();
        if (script) {
            // `export` works here too; `import` restarts the game, which only
            // the headless run does.
            std::string noRestart;
            ScriptDriver::Hooks hooks = SaveHooks(game, dataDir, noRestart);
            hooks.importSave = nullptr;
            hooks.afterFrame = [&] { front->Render(game); };
            hooks.screenshot = [&](const std::string& file, std::string& err) { return front->SaveScreenshot(game, file, err); };
            ScriptDriver driver(game, *scriptClock, std::cout, std::cerr, hooks);
            int rc = driver.Run(*script);
            game.Scenes().Pause();
            return rc;
        }
        while (!game.Ctx().device.QuitRequested()) {
            if (!front->PumpEvents(game)) break;
            game.Frame(Game::kFrame);
            front->Render(game);
            front->WaitForNextFrame();
        }
        game.Scenes().Pause();
        return 0;
#else
        std::fprintf(stderr, "pigtail: built without the desktop front end; use --headless\n");
        return 4;
#endif
    } catch (const SaveFileError& e) {
        return Refuse(3, e.what(), cl, playLanguage);
    }
}
