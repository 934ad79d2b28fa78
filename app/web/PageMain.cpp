// SPDX-License-Identifier: MIT
// The game in a web page: the desktop's SDL front end drawing into the page's
// canvas, one game frame per 1/30 s from the browser's animation frames, the
// save in the browser's storage, and the headless driver for page scripts.
#include <SDL.h>
#include <emscripten.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <sstream>

#include "app/DesktopDevice.h"
#include "app/Game.h"
#include "app/HeadlessRun.h"
#include "app/SaveCommands.h"
#include "app/sdl/FrontEnd.h"
#include "app/web/PageDevice.h"
#include "app/web/PageSaves.h"
#include "app/web/PageTextEntry.h"
#include "platform/SaveFileError.h"
#include "platform/SaveWrites.h"
#include "platform/TextMeasure.h"
#include "platform/Widget.h"
#include "shell/system/SystemSettings.h"

namespace {

// The page mounts the browser's storage here before the game starts.
constexpr const char* kSaveDir = "/save";

EM_JS(char*, BrowserLocale, (), {
    var q = new URLSearchParams(location.search).get("lang");
    return stringToNewUTF8(q || navigator.language || "en");
});

EM_JS(void, TellPage, (const char* kind, const char* text), {
    if (Module.pigtailTell) Module.pigtailTell(UTF8ToString(kind), UTF8ToString(text));
});

EM_JS(void, PersistSave, (), {
    if (Module.pigtailPersist) Module.pigtailPersist();
});

EM_JS(void, WriteThrough, (const char* path), {
    if (Module.pigtailWriteThrough) Module.pigtailWriteThrough(UTF8ToString(path));
});

// Every commit to the player's save goes to the browser's storage at once,
// before the frame that shows it is drawn (driver scripts played in the page
// save in folders of their own, kept in memory only).
void WriteEachCommitThrough() {
    ListenForSaveWrites([](const std::string& path) {
        if (path.rfind(std::string(kSaveDir) + "/", 0) == 0) WriteThrough(path.c_str());
    });
}

// What the save's files looked like when they were last handed to storage.
struct FileMark {
    long long size = -1;
    long long modified = -1;
    bool operator==(const FileMark&) const = default;
};

class Page {
public:
    bool Start(std::string& error);
    void Frame();
    void Leave();
    Game* Playing() { return game_.get(); }
    int LoadSave(const std::string& path, const std::string& name);

private:
    std::array<FileMark, 4> Marks() const;

    std::unique_ptr<FrontEnd> front_;
    std::unique_ptr<Game> game_;
    PageDevice* device_ = nullptr;  // the game's, while it plays
    double last_ = 0;
    double pending_ = 0;
    std::array<FileMark, 4> stored_{};
};

std::array<FileMark, 4> Page::Marks() const {
    static const char* const kFiles[] = {"/save/save.sqlite3", "/save/save.sqlite3-wal", "/save/preferences.sqlite3",
                                         "/save/preferences.sqlite3-wal"};
    std::array<FileMark, 4> marks{};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        struct stat st {};
        if (::stat(kFiles[i], &st) == 0)
            marks[i] = {static_cast<long long>(st.st_size),
                        static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
    }
    return marks;
}

bool Page::Start(std::string& error) {
    Game::Services services;
    services.clock = std::make_unique<SystemClock>();
    WriteEachCommitThrough();
    try {
        OpenStores(services, kSaveDir);
    } catch (const SaveFileError& e) {
        error = StartRefusal(e, kSaveDir);
        return false;
    }
    CommandLine none;
    services.random = NewRandom(none);
    char* locale = BrowserLocale();
    auto device = std::make_unique<PageDevice>(
        system_settings::StartLanguage(*services.prefs, LanguageFromLocale(locale)),
        [this] { page_saves::OfferDownload(*game_, *device_); });
    std::free(locale);
    device_ = device.get();
    services.device = std::move(device);
    FrontEndOptions options;
    options.assetDir = "/assets";
    front_ = FrontEnd::Create(options, error);
    if (!front_) return false;
    services.audio = front_->CreateAudio();
    game_ = std::make_unique<Game>(std::move(services));
    game_->Start();
    stored_ = Marks();
    last_ = emscripten_get_now();
    return true;
}

void Page::Frame() {
    if (!game_) return;  // stopped for a save being loaded: the page starts again
    if (!front_->PumpEvents(*game_)) return;
    const double now = emscripten_get_now();
    // Animation frames come at the display's rate; the game steps at 30 a
    // second, and after a pause it does not catch up.
    pending_ = std::min(pending_ + (now - last_) / 1000.0, 0.2);
    last_ = now;
    if (front_->InBackground()) {
        pending_ = 0;
    } else {
        int steps = 0;
        while (pending_ >= Game::kFrame && steps < 3) {
            game_->Frame(Game::kFrame);
            pending_ -= Game::kFrame;
            ++steps;
        }
        if (steps > 0) front_->Render(*game_);
        ThePageTextEntry().Follow(*game_);
    }
    // Anything else written in the save's folder (the day end's backups, a
    // log folded away) goes to the browser's storage the frame it was made.
    std::array<FileMark, 4> marks = Marks();
    if (marks != stored_) {
        stored_ = marks;
        PersistSave();
    }
}

void Page::Leave() {
    if (!game_) return;
    // A hidden page gets no more animation frames (and a phone may end it):
    // the game pauses now, as the front end does for a hidden window, and
    // what the screens wrote on pausing goes to storage at once.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_HIDDEN;
    SDL_PushEvent(&e);
    Frame();
}

// A save file the player chose: refused, the system screen says why; taken,
// the game stops, the save is replaced and the page starts again on it.
int Page::LoadSave(const std::string& path, const std::string& name) {
    if (!game_) return 0;
    const bool japanese = game_->Data().IsJapanese();
    std::string failure;
    const page_saves::Loaded loaded = page_saves::LoadChosen(
        path, name, kSaveDir, *device_,
        [this] {
            game_->Scenes().Pause();
            device_ = nullptr;
            game_.reset();
        },
        japanese, failure);
    if (loaded == page_saves::Loaded::Refused) return 0;
    if (loaded == page_saves::Loaded::Failed) TellPage("error", failure.c_str());
    PersistSave();
    return loaded == page_saves::Loaded::Replaced ? 1 : 2;
}

Page& ThePage() {
    static Page page;
    return page;
}

std::string gRunOutput, gRunErrors;

}  // namespace

extern "C" {

// The browser's back (a history entry the page keeps) is the phone's back key.
EMSCRIPTEN_KEEPALIVE void pigtail_back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_AC_BACK;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&e);
    }
}

// The page was hidden or is being closed: the game pauses and everything is written now.
EMSCRIPTEN_KEEPALIVE void pigtail_leave() { ThePage().Leave(); }

// The page wrote the save file the player chose at `path`; `name` is the
// file's own name. 0 refused (the game tells why), 1 the save is replaced,
// 2 it could not be (the page was told): either way the page starts again.
EMSCRIPTEN_KEEPALIVE int pigtail_load_save(const char* path, const char* name) {
    return ThePage().LoadSave(path ? path : "", name ? name : "");
}

// Plays a driver script headless on a fresh save of its own (the player's is
// not touched), with the command-line options in `args` (as after "# args:").
// Returns the driver's status; its output is in pigtail_run_output/errors.
EMSCRIPTEN_KEEPALIVE int pigtail_run(const char* args, const char* scriptText) {
    static int runs = 0;
    const std::string folder = "/tmp/run-" + std::to_string(++runs);
    std::vector<std::string> words = {"pigtail", "--headless", "--data-dir", folder};
    std::istringstream argWords(args ? args : "");
    for (std::string w; argWords >> w;) words.push_back(w);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    std::ostringstream out, err;
    int rc = 2;
    CommandLine cl;
    std::string error;
    // The headless game measures text as the desktop's headless game does.
    TextMeasure* drawn = CurrentTextMeasure();
    SetTextMeasure(nullptr);
    if (!ParseCommandLine(static_cast<int>(argv.size()), argv.data(), cl, error)) {
        err << "pigtail: " << error << "\n";
    } else {
        try {
            Game::Services services;
            auto clock = std::make_unique<FakeClock>(cl.nowTicks ? *cl.nowTicks : SystemClock().NowTicks());
            FakeClock* scriptClock = clock.get();
            services.clock = std::move(clock);
            OpenStores(services, folder);
            services.random = NewRandom(cl);
            // As the desktop's headless game in an English environment.
            services.device = std::make_unique<DesktopDevice>(
                cl.language.empty() ? system_settings::StartLanguage(*services.prefs, "English") : cl.language);
            std::istringstream script(scriptText ? scriptText : "");
            rc = RunHeadless(std::move(services), scriptClock, cl, folder, script, out, err);
        } catch (const SaveFileError& e) {
            err << "pigtail: " << e.what() << "\n";
            rc = 3;
        }
    }
    SetTextMeasure(drawn);
    gRunOutput = out.str();
    gRunErrors = err.str();
    return rc;
}
// Where a shown widget is on the game's 640 x 1136 canvas, as "x y w h"
// (empty when it is not shown), for the page's tests to touch it there.
EMSCRIPTEN_KEEPALIVE const char* pigtail_where(const char* path) {
    static std::string answer;
    answer.clear();
    Game* game = ThePage().Playing();
    Screen* screen = game ? game->Scenes().Current() : nullptr;
    if (!screen || !path) return answer.c_str();
    const std::string p = path;
    Widget* w = p.find('/') == std::string::npos ? screen->Root().FindShown(p) : screen->Root().FindPath(p);
    if (!w || !w->ShownInTree()) return answer.c_str();
    std::vector<Placed> placed;
    LayoutTree(screen->Root(), {0, 0, 640, 1136}, placed);
    for (const Placed& pl : placed)
        if (pl.widget == w)
            answer = std::to_string(pl.rect.x) + " " + std::to_string(pl.rect.y) + " " + std::to_string(pl.rect.w) + " " +
                     std::to_string(pl.rect.h);
    return answer.c_str();
}
// Every text the current screen shows, one a line.
EMSCRIPTEN_KEEPALIVE const char* pigtail_texts() {
    static std::string texts;
    texts.clear();
    Game* game = ThePage().Playing();
    Screen* screen = game ? game->Scenes().Current() : nullptr;
    if (!screen) return texts.c_str();
    std::vector<const Widget*> stack{&screen->Root()};
    while (!stack.empty()) {
        const Widget* w = stack.back();
        stack.pop_back();
        if (!w->shown) continue;
        if (!w->text.empty()) texts += w->text + "\n";
        for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) stack.push_back(it->get());
    }
    return texts.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* pigtail_scene() {
    static std::string name;
    Game* game = ThePage().Playing();
    name = game ? game->Scenes().CurrentName() : std::string();
    return name.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* pigtail_run_output() { return gRunOutput.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* pigtail_run_errors() { return gRunErrors.c_str(); }
}

int main() {
    std::string error;
    if (!ThePage().Start(error)) {
        std::fprintf(stderr, "pigtail: %s\n", error.c_str());
        TellPage("error", error.c_str());
        return 1;
    }
    TellPage("ready", "");
    emscripten_set_main_loop([] { ThePage().Frame(); }, 0, 0);
    return 0;
}
