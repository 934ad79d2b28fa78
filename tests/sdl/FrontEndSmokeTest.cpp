// SPDX-License-Identifier: MIT
// The desktop front end on SDL's offscreen driver: built into its own test
// program (cmake/sdl_tests.cmake), so the main test suite needs no SDL.
#ifdef PIGTAIL_SDL_SMOKE
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "app/Game.h"
#include "app/sdl/FrontEnd.h"
#include "app/sdl/SdlAudio.h"
#include "app/sdl/SdlFrontEnd.h"
#include "app/sdl/ToneSynth.h"
#include "tests/sdl/OffscreenFrontEnd.h"
#include "tests/sdl/SampleScreen.h"

namespace {

namespace fs = std::filesystem;

// Pixels lie row after row with no padding, so pixel (x, y) sits at y * w + x. A default Shot is 0
// by 0 with no pixels, and Capture returns that when the picture cannot be read back.
struct Shot {
    int w = 0, h = 0;
    std::vector<Uint32> px;  // ARGB
    Uint32 At(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

class FrontEndSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        front_ = OpenOffscreenFrontEnd(error);
        ASSERT_TRUE(front_) << error;
        dir_ = fs::temp_directory_path() / ("pigtail_front_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (std::getenv("PIGTAIL_KEEP_SHOTS")) return;
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    SdlFrontEnd& Sdl() { return static_cast<SdlFrontEnd&>(*front_); }

    // A game showing the sample screen (or a named scene of the game).
    std::unique_ptr<Game> MakeGame(const std::string& language, int rows = 6) {
        auto game = std::make_unique<Game>(MemoryServices(language));
        bool ja = language == "Japanese";
        // The factory captures by value because the scene registry keeps it after this function
        // has returned.
        game->Scenes().Register("SampleForm", [ja, rows] { return std::make_unique<SampleScreen>(ja, rows); });
        game->Scenes().Load("SampleForm");
        // Applied here and not left to a later frame, so that Current() is already the sample
        // screen when the caller gets the game.
        game->Scenes().ApplyPendingLoad();
        return game;
    }
    // Valid only while SampleForm is the current scene, because the cast does no check.
    SampleScreen& Sample(Game& g) { return static_cast<SampleScreen&>(*g.Scenes().Current()); }

    // Goes through a PNG file on purpose: SaveScreenshot writes it and SDL_image reads it back, so
    // file output is tested too. A failed save is recorded without ending the test, so callers
    // must cope with an empty Shot.
    Shot Capture(Game& game, const std::string& name) {
        std::string file = (dir_ / name).string();
        std::string error;
        EXPECT_TRUE(front_->SaveScreenshot(game, file, error)) << error;
        Shot s;
        SDL_Surface* raw = IMG_Load(file.c_str());
        if (!raw) return s;
        // Whatever pixel format the PNG loads as, the tests compare plain 32-bit ARGB values.
        SDL_Surface* surf = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        s.w = surf->w;
        s.h = surf->h;
        s.px.resize(static_cast<std::size_t>(s.w) * s.h);
        // Copied row by row because SDL may pad a row: pitch is the byte distance between rows and
        // can be larger than w * 4. One big copy would then skew the picture.
        for (int y = 0; y < s.h; ++y)
            std::memcpy(&s.px[static_cast<std::size_t>(y) * s.w], static_cast<Uint8*>(surf->pixels) + y * surf->pitch, s.w * 4);
        SDL_FreeSurface(surf);
        return s;
    }

    // Window pixel of a widget's centre (the offscreen window has no HiDPI scaling).
    SDL_Point CentreOf(Game& game, const std::string& path) {
        // Lays the tree out again on the 640 by 1136 canvas, finds the widget's rectangle by
        // pointer and maps it to window pixels with the same CanvasView fit the window needs. It
        // does not depend on an earlier draw, but it does reflect the layout at the time of the
        // call, so a position taken before scrolling goes stale.
        Widget* w = game.Scenes().Current()->Root().FindPath(path);
        std::vector<Placed> placed;
        LayoutTree(game.Scenes().Current()->Root(), {0, 0, 640, 1136}, placed);
        CanvasView view;
        int ww = 0, wh = 0;
        // Window id 1 assumes the front end's window is the first one SDL made since its start.
        SDL_GetWindowSize(SDL_GetWindowFromID(1), &ww, &wh);
        // A size still at 0 means the window lookup gave nothing, and 540 by 960 steps in. The
        // hand-written conversions in the tests below count on that same size.
        view.Fit(ww > 0 ? ww : 540, wh > 0 ? wh : 960);
        for (const Placed& p : placed)
            if (p.widget == w) {
                SDL_FRect f = view.ToPixels(p.rect);
                return {static_cast<int>(f.x + f.w / 2), static_cast<int>(f.y + f.h / 2)};
            }
        // The failure is recorded but the test goes on, with clicks landing at the corner (0, 0).
        ADD_FAILURE() << "no widget " << path;
        return {0, 0};
    }
    // Only puts the event in SDL's queue. The game sees nothing until the next PumpEvents, so
    // several calls in a row arrive together in one pump, in this order.
    void Mouse(Uint32 type, SDL_Point p) {
        SDL_Event e{};
        if (type == SDL_MOUSEMOTION) {
            e.type = type;
            e.motion.x = p.x;
            e.motion.y = p.y;
            // A motion event has no button of its own; this mask tells that the left button is
            // held, which makes the move a drag.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = p.x;
            e.button.y = p.y;
        }
        SDL_PushEvent(&e);
    }

    std::unique_ptr<FrontEnd> front_;
    fs::path dir_;
};

// Looks at every 7th pixel and drops the low four bits of each channel and all of alpha, so slight
// shading does not count as a new colour: 0xFF8A4B21 becomes 0x804020. An empty Shot gives 0 and
// so fails any lower bound.
int DistinctColours(const Shot& s) {
    std::set<Uint32> seen;
    for (std::size_t i = 0; i < s.px.size(); i += 7) seen.insert(s.px[i] & 0xF0F0F0);
    return static_cast<int>(seen.size());
}

TEST_F(FrontEndSmoke, RendersTheSampleScreenInBothLanguages) {
    for (const char* language : {"English", "Japanese"}) {
        auto game = MakeGame(language);
        game->Frame(Game::kFrame);
        Shot s = Capture(*game, std::string(language) + ".png");
        // Stops here on an empty Shot, before the ratio below divides by its height.
        ASSERT_GT(s.w, 0) << language;
        // Whole pixels cannot hit the ratio exactly: 540 by 959 gives 0.5631 against 0.5634, well
        // inside the tolerance.
        EXPECT_NEAR(static_cast<double>(s.w) / s.h, 640.0 / 1136, 0.005) << "the screenshot is the canvas at its pixel scale";
        EXPECT_GT(DistinctColours(s), 200) << language << ": the screen looks blank";
    }
}

TEST_F(FrontEndSmoke, JapaneseTextDrawsRealGlyphs) {
    // Asks the font itself for the glyphs first, so a font without Japanese is told apart from a
    // drawing fault.
    TTF_Font* font = Sdl().Fonts().Get(32, false);
    ASSERT_NE(font, nullptr);
    for (Uint32 ch : {0x30AF, 0x30A8, 0x30B9, 0x30C8, 0x9152, 0x5834})  // クエスト酒場
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, ch)) << std::hex << ch;

    // The same ribbon with and without its Japanese title: the text must
    // change many pixels, and differently from a row of missing-glyph boxes.
    auto game = MakeGame("Japanese");
    // The same widget is changed between the shots and no Frame runs in between, so the title is
    // the one thing the test alters.
    Widget& title = game->Scenes().Current()->Root().Child("PlaceTitle/Text");
    Shot with = Capture(*game, "with.png");
    title.text = "";
    Shot without = Capture(*game, "without.png");
    // Seven boxes for the seven characters of the title, so both rows of text have a similar
    // extent and the difference comes from the glyph shapes.
    title.text = "\xE2\x96\xA1\xE2\x96\xA1\xE2\x96\xA1\xE2\x96\xA1\xE2\x96\xA1\xE2\x96\xA1\xE2\x96\xA1";  // □ x7
    Shot boxes = Capture(*game, "boxes.png");
    // Needed before the loop indexes both pictures. Two failed captures would also match, at 0
    // pixels, but then the counts stay 0 and the checks below fail.
    ASSERT_EQ(with.px.size(), without.px.size());
    int changed = 0, differsFromBoxes = 0;
    for (std::size_t i = 0; i < with.px.size(); ++i) {
        if (with.px[i] != without.px[i]) ++changed;
        if (with.px[i] != boxes.px[i]) ++differsFromBoxes;
    }
    EXPECT_GT(changed, 500) << "the Japanese title left no glyph pixels";
    EXPECT_GT(differsFromBoxes, 500);
}

// Steps one touch through its phases, one PumpEvents per frame: Began, Stationary, Ended, None.
// The row's callbacks count presses and clicks on the way.
TEST_F(FrontEndSmoke, ClickOnARowRunsPressRelaysAndClick) {
    auto game = MakeGame("English");
    Sdl().DrawAndPresent(*game);
    SDL_Point row = CentreOf(*game, "CharaNode1");
    Mouse(SDL_MOUSEBUTTONDOWN, row);
    ASSERT_TRUE(front_->PumpEvents(*game));
    EXPECT_EQ(game->Input().touch.phase, TouchPhase::Began);
    // SDL counts y downwards in window pixels, the canvas upwards in its own units: window y 240
    // becomes 1136 - 284 = 852. The tolerance of 3 absorbs rounding to whole pixels.
    EXPECT_NEAR(game->Input().touch.y, 1136 - row.y * 1136.f / 960, 3) << "touch y is in canvas units, y up";
    EXPECT_EQ(Sample(*game).pressDowns, 1);
    EXPECT_EQ(Sample(*game).clicks, 0) << "a click waits for the release";
    // Nothing new is in the queue, so this pump shows that a held touch moves on by itself from
    // Began to Stationary.
    ASSERT_TRUE(front_->PumpEvents(*game));
    EXPECT_EQ(game->Input().touch.phase, TouchPhase::Stationary);
    Mouse(SDL_MOUSEBUTTONUP, row);
    ASSERT_TRUE(front_->PumpEvents(*game));
    EXPECT_EQ(game->Input().touch.phase, TouchPhase::Ended);
    EXPECT_EQ(Sample(*game).pressUps, 1);
    EXPECT_EQ(Sample(*game).clicks, 1);
    // Ended must last a single pump; otherwise the game would see the same release again.
    ASSERT_TRUE(front_->PumpEvents(*game));
    EXPECT_EQ(game->Input().touch.phase, TouchPhase::None);
}

TEST_F(FrontEndSmoke, DragScrollsTheListWithoutClicking) {
    // Thirty rows of 130 units make 3900 units of content, far more than the list can show, so the
    // end of the content cannot cut the drag short.
    auto game = MakeGame("English", 30);
    Sdl().DrawAndPresent(*game);
    Widget& list = game->Scenes().Current()->Root().Child("MemberList");
    SDL_Point start = CentreOf(*game, "CharaNode2");
    Mouse(SDL_MOUSEBUTTONDOWN, start);
    Mouse(SDL_MOUSEMOTION, {start.x, start.y - 60});
    Mouse(SDL_MOUSEMOTION, {start.x, start.y - 200});
    Mouse(SDL_MOUSEBUTTONUP, {start.x, start.y - 200});
    // Press, both moves and release arrive in one pump. The front end has to work through them in
    // order; looking only at the final state would miss the drag.
    ASSERT_TRUE(front_->PumpEvents(*game));
    // The 200 window pixels are about 237 canvas units (200 * 1136 / 960), so 150 leaves a margin.
    EXPECT_GT(list.scroll, 150.f) << "dragging up moves the content up";
    EXPECT_EQ(Sample(*game).clicks, 0);
    // The row still gets its one release although the drag took over, so it is not left looking
    // pressed.
    EXPECT_EQ(Sample(*game).pressUps, 1);
}

TEST_F(FrontEndSmoke, DisabledButtonIgnoresClicks) {
    auto game = MakeGame("English");
    bool clicked = false;
    // SampleScreen gives this button no handler, so the test adds one. Without it, a click that
    // wrongly got through would go unnoticed.
    game->Scenes().Current()->Root().Child("BtnDisabled").onClick = [&] { clicked = true; };
    Sdl().DrawAndPresent(*game);
    SDL_Point p = CentreOf(*game, "BtnDisabled");
    Mouse(SDL_MOUSEBUTTONDOWN, p);
    Mouse(SDL_MOUSEBUTTONUP, p);
    ASSERT_TRUE(front_->PumpEvents(*game));
    EXPECT_FALSE(clicked);
}

TEST_F(FrontEndSmoke, SliderDropdownAndTextInput) {
    auto game = MakeGame("Japanese");
    SampleScreen& s = Sample(*game);
    Widget& root = game->Scenes().Current()->Root();
    Sdl().DrawAndPresent(*game);

    // The slider snaps to whole volume steps (0..5).
    SDL_Point slider = CentreOf(*game, "Slider");
    // The slider is 294 canvas units wide, about 248 pixels, so 118 left of its centre is some 6
    // pixels inside the left edge. That is about 0.12 on the 0 to 5 scale, which snaps to 0.
    Mouse(SDL_MOUSEBUTTONDOWN, {slider.x - 118, slider.y});
    Mouse(SDL_MOUSEBUTTONUP, {slider.x - 118, slider.y});
    ASSERT_TRUE(front_->PumpEvents(*game));
    // sliderValue starts at -1, so 0 also proves that the callback ran.
    EXPECT_EQ(s.sliderValue, 0.f);

    // A press opens the list; a press on the second option picks it.
    SDL_Point dd = CentreOf(*game, "Dropdown");
    Mouse(SDL_MOUSEBUTTONDOWN, dd);
    Mouse(SDL_MOUSEBUTTONUP, dd);
    ASSERT_TRUE(front_->PumpEvents(*game));
    // Taken while the list is open, and compared further down with the closed state.
    Shot open = Capture(*game, "dropdown_open.png");
    Widget& box = root.Child("Dropdown");
    std::vector<Placed> placed;
    LayoutTree(root, {0, 0, 640, 1136}, placed);
    Rect boxRect;
    for (auto& p : placed)
        if (p.widget == &box) boxRect = p.rect;
    // The option rectangles are worked out from the box's own rectangle, in canvas units. Index 1
    // is the second option.
    Rect second = DropdownOptionRects(boxRect, box.options.size())[1];
    // Canvas to window pixels by hand for a 540 by 960 window, with y turned over: canvas (320,
    // 284) becomes (270, 720). The rectangle's y is its lower edge, so half the height is added
    // before the flip.
    SDL_Point opt{static_cast<int>((second.x + second.w / 2) * 540 / 640),
                  static_cast<int>((1136 - second.y - second.h / 2) * 960 / 1136)};
    Mouse(SDL_MOUSEBUTTONDOWN, opt);
    Mouse(SDL_MOUSEBUTTONUP, opt);
    ASSERT_TRUE(front_->PumpEvents(*game));
    EXPECT_EQ(s.selectedOption, 1);
    // The callback and the widget's own state must agree; checking one would not show that the
    // other was updated.
    EXPECT_EQ(box.selected, 1);
    Shot closed = Capture(*game, "dropdown_closed.png");
    int changed = 0;
    // Both sizes bound the loop, so a failed capture cannot cause a read past the end. Each
    // differing pixel adds 1.
    for (std::size_t i = 0; i < open.px.size() && i < closed.px.size(); ++i) changed += open.px[i] != closed.px[i];
    EXPECT_GT(changed, 2000) << "the open list was drawn over the screen";

    // Typing: committed text (as an IME delivers it), a backspace, Enter ends the edit.
    SDL_Point input = CentreOf(*game, "InputField");
    // The click gives the field the focus, which the text events below depend on.
    Mouse(SDL_MOUSEBUTTONDOWN, input);
    Mouse(SDL_MOUSEBUTTONUP, input);
    ASSERT_TRUE(front_->PumpEvents(*game));
    // Stands for an input method still composing: the text is shown but may yet change or be
    // dropped.
    SDL_Event ime{};
    ime.type = SDL_TEXTEDITING;
    std::strcpy(ime.edit.text, "せれ");
    SDL_PushEvent(&ime);
    ASSERT_TRUE(front_->PumpEvents(*game));
    // The picture is not compared. The call makes the front end draw the unfinished text, and
    // Capture itself checks that the save works.
    Capture(*game, "composing.png");
    EXPECT_EQ(root.Child("InputField").text, "") << "composition is not input until committed";
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::strcpy(t.text.text, "セレネX");
    SDL_PushEvent(&t);
    // One struct serves for both keys because SDL_PushEvent copies the event into the queue.
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&k);
    k.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&k);
    // Text, backspace and Enter are handled in queue order within this pump: four characters go
    // in, the last one is removed, and Enter reports the remaining three through onEndEdit.
    ASSERT_TRUE(front_->PumpEvents(*game));
    EXPECT_EQ(root.Child("InputField").text, "セレネ");
    EXPECT_EQ(s.endEdit, "セレネ");
}

TEST_F(FrontEndSmoke, EscapeIsTheBackKeyAndClosingEndsTheLoop) {
    auto game = MakeGame("English");
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&k);
    ASSERT_TRUE(front_->PumpEvents(*game));
    EXPECT_TRUE(game->Input().backPressed);
    EXPECT_EQ(Sample(*game).backs, 1);
    // An empty queue is enough to clear the flag; no key release is sent.
    ASSERT_TRUE(front_->PumpEvents(*game));
    EXPECT_FALSE(game->Input().backPressed) << "the back key lasts one frame";
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    // A false return is the signal to leave the main loop, which is why the other tests assert
    // true on their pumps.
    EXPECT_FALSE(front_->PumpEvents(*game));
}

TEST_F(FrontEndSmoke, LosingFocusPausesUntilItComesBack) {
    auto game = MakeGame("English");
    SDL_Point row = CentreOf(*game, "CharaNode0");
    // No button release is queued anywhere in this test, so the one pressUp counted below can only
    // come from the loss of focus.
    Mouse(SDL_MOUSEBUTTONDOWN, row);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = 1;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    // Loss and return of focus are handled in the same pump, and neither may cancel the other: the
    // screen must see one Pause and one Resume.
    ASSERT_TRUE(front_->PumpEvents(*game));
    SampleScreen& s = Sample(*game);
    EXPECT_EQ(s.pauses, 1);
    EXPECT_EQ(s.resumes, 1);
    EXPECT_EQ(s.pressUps, 1) << "a press held while the window left is released";
    EXPECT_EQ(s.clicks, 0);
}

TEST_F(FrontEndSmoke, MissingSpriteDrawsAPlaceholderAndIsReportedOnce) {
    auto game = MakeGame("English");
    // Drawn twice so the lookup of the missing picture is repeated. SampleScreen puts an image
    // with that name on the screen for this test.
    Sdl().DrawAndPresent(*game);
    Sdl().DrawAndPresent(*game);
    EXPECT_EQ(Sdl().Sprites().Missing().count("Icon/no_such_picture"), 1u);
    EXPECT_TRUE(Sdl().Sprites().Get("Icon/no_such_picture").placeholder);
    EXPECT_TRUE(Sdl().Sprites().Get("../../etc/passwd").placeholder) << "names never leave the picture folder";
}

TEST_F(FrontEndSmoke, EverySpriteTheGameNamesHasAPicture) {
    ASSERT_TRUE(fs::exists(fs::path(PIGTAIL_ASSET_DIR) / "generated" / ".stamp"))
        << "run scripts/build-assets to make the pictures";
    std::vector<std::string> names = {"Others/NoneImage",
                                      "Others/window8",
                                      "Others/window11",
                                      "Back/back_wood",
                                      "MainTitle/main_title_jp",
                                      "MainTitle/main_title_en",
                                      "Chara/npc01",
                                      "Chara/npc03",
                                      "Icon/btn_boss",
                                      "Icon/money",
                                      "Icon/mana",
                                      "Icon/sound_on",
                                      "Icon/sound_off",
                                      "Icon/ArrowB",
                                      "Icon/ArrowT",
                                      "Icon/shop_build",
                                      "Guild/move_05",
                                      "Guild/move_07",
                                      "Guild/move_08",
                                      "Guild/guild_home_step",
                                      "Guild/guild_lucky1"};
    auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    for (int i = 0; i <= 48; ++i) names.push_back("Member/chara" + two(i));
    for (int i = 1; i <= 115; ++i) {
        std::string n = std::to_string(i);
        names.push_back("Item/" + std::string(3 - n.size(), '0') + n);
    }
    for (int i = 1; i <= 23; ++i) names.push_back("Quest/quest" + two(i));
    for (int i = 50; i <= 52; ++i) names.push_back("Quest/quest" + two(i));
    for (int i = 1; i <= 4; ++i) names.push_back("Icon/rank" + std::to_string(i));
    for (int i = 1; i <= 6; ++i) names.push_back("Icon/weapon" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) names.push_back("Icon/armor" + std::to_string(i));
    for (int i = 1; i <= 7; ++i) names.push_back("Icon/food" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) names.push_back("Icon/mine" + std::to_string(i));
    for (int i = 1; i <= 5; ++i) names.push_back("dayEnd" + std::to_string(i));
    for (int lv = 1; lv <= 10; ++lv)
        for (const char* s : {"A", "B"}) names.push_back("Form/Pantry" + std::to_string(lv) + s);
    for (const std::string& n : names) EXPECT_FALSE(Sdl().Sprites().Get(n).placeholder) << n;
}

TEST_F(FrontEndSmoke, TitleScreenOfTheGameRenders) {
    // Uses the game's real start and not MakeGame, so the scene comes from the game's own
    // registration.
    Game game(MemoryServices("Japanese"));
    game.Start();
    // The title begins in a loading state, so some frames pass before the picture is taken.
    for (int i = 0; i < 30; ++i) game.Frame(Game::kFrame);
    Shot s = Capture(game, "title.png");
    EXPECT_GT(DistinctColours(s), 100);
}

// Works without the fixture because it needs another window size. At 900 by 600 the height decides
// the scale, 600 / 1136 or about 0.528, so the canvas is 338 pixels wide with a bar of about 281
// on each side.
TEST(FrontEndWindow, AWideWindowLetterboxesTheCanvas) {
    FrontEndOptions o;
    o.offscreen = true;
    o.width = 900;
    o.height = 600;
    o.assetDir = PIGTAIL_ASSET_DIR;
    std::string error;
    auto front = FrontEnd::Create(o, error);
    ASSERT_TRUE(front) << error;
    Game game(MemoryServices("English"));
    game.Scenes().Register("SampleForm", [] { return std::make_unique<SampleScreen>(false, 3); });
    game.Scenes().Load("SampleForm");
    game.Scenes().ApplyPendingLoad();
    std::string file = (fs::temp_directory_path() / ("pigtail_wide_" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(front->SaveScreenshot(game, file, error)) << error;
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->h, 600) << "the canvas fills the height";
    // The expected width is integer arithmetic, 384000 / 1136 = 338. The screenshot holds the
    // canvas alone, without the side bars.
    EXPECT_NEAR(shot->w, 600 * 640 / 1136, 2) << "and keeps its portrait shape";
    SDL_FreeSurface(shot);
    fs::remove(file);

    // A click lands on the same widget wherever the letterbox puts it.
    bool clicked = false;
    game.Scenes().Current()->Root().Child("Button3").onClick = [&] { clicked = true; };
    std::vector<Placed> placed;
    LayoutTree(game.Scenes().Current()->Root(), {0, 0, 640, 1136}, placed);
    CanvasView view;
    // Must be fitted to the same size as the window above, or the computed click misses the
    // button.
    view.Fit(900, 600);
    // Button3 has its centre at canvas (320, 56.8), which is about window pixel (450, 570): 169
    // from the scale plus 281 for the left bar. A front end that forgot the bar would miss it.
    for (const Placed& p : placed)
        if (p.widget->name == "Button3") {
            SDL_FRect f = view.ToPixels(p.rect);
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(f.x + f.w / 2);
            e.button.y = static_cast<int>(f.y + f.h / 2);
            SDL_PushEvent(&e);
            e.type = SDL_MOUSEBUTTONUP;
            SDL_PushEvent(&e);
        }
    ASSERT_TRUE(front->PumpEvents(game));
    EXPECT_TRUE(clicked);
}

TEST(ToneSynth, EveryEffectAndTuneIsAudibleAndTunesLoopForSeconds) {
    ToneSynth synth(22050);
    // The highest absolute sample. It is taken as int because 32768, the size of the lowest 16-bit
    // sample, does not fit in 16 bits. Silence or an empty buffer gives 0.
    auto loud = [](const std::vector<std::int16_t>& pcm) {
        int peak = 0;
        for (auto v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
        return peak;
    };
    // Anvil has to be the last enumerator for this loop to reach all effects; one added after it
    // would go untested. The tune loop depends on Finale in the same way.
    for (int e = 0; e <= static_cast<int>(ToneSynth::Effect::Anvil); ++e) {
        auto pcm = synth.MakeEffect(static_cast<ToneSynth::Effect>(e));
        EXPECT_GT(loud(pcm), 3000) << "effect " << e;
        EXPECT_LT(pcm.size(), 22050u * 2 * 2) << "effects stay short";
    }
    for (int t = 0; t <= static_cast<int>(ToneSynth::Tune::Finale); ++t) {
        auto pcm = synth.MakeTune(static_cast<ToneSynth::Tune>(t));
        EXPECT_GT(loud(pcm), 3000) << "tune " << t;
        // The floor for a tune is 352800 samples, four times the 88200 that an effect must stay
        // under.
        EXPECT_GT(pcm.size(), 22050u * 2 * 8) << "a loop lasts several seconds";
    }
}

TEST(ToneSynth, ATuneMadeInSlicesIsTheWholeLoopSampleForSampleAcrossTheSeam) {
    constexpr int kRate = 22050;
    for (auto tune : {ToneSynth::Tune::Title, ToneSynth::Tune::Boss, ToneSynth::Tune::Forest}) {
        const std::vector<std::int16_t> whole = ToneSynth(kRate).MakeTune(tune);
        TuneStream stream(kRate, tune);
        stream.Measure();
        ASSERT_EQ(stream.LoopFrames() * 2, whole.size());
        // Odd slice sizes, so slices straddle notes and the loop's end.
        const std::size_t sizes[] = {1, 333, 1024, 4999, 17};
        const std::size_t total = stream.LoopFrames() * 5 / 2;
        std::vector<std::int16_t> out(2 * 4999);
        std::size_t at = 0, mismatches = 0, largestHold = 0;
        for (std::size_t k = 0; at < total; ++k) {
            std::size_t n = std::min(sizes[k % 5], total - at);
            stream.Fill(out.data(), n);
            largestHold = std::max(largestHold, stream.HeldBytes());
            for (std::size_t i = 0; i < 2 * n; ++i) mismatches += out[i] != whole[(2 * at + i) % whole.size()];
            at += n;
        }
        EXPECT_EQ(mismatches, 0u) << "tune " << static_cast<int>(tune);
        // Held memory is the slice, the score and a few voices: a sliver of the loop.
        EXPECT_LT(largestHold, 96u * 1024) << "tune " << static_cast<int>(tune);
        EXPECT_LT(largestHold * 20, whole.size() * sizeof(std::int16_t));
    }
}

TEST(ToneSynth, AnUnmeasuredTuneIsSilentUntilMeasuredThenStartsFromItsTop) {
    constexpr int kRate = 22050;
    const std::vector<std::int16_t> whole = ToneSynth(kRate).MakeTune(ToneSynth::Tune::Home);
    TuneStream stream(kRate, ToneSynth::Tune::Home);
    std::vector<std::int16_t> out(2 * TuneStream::kSliceFrames);
    std::size_t calls = 0;
    while (!stream.Measured()) {
        stream.Fill(out.data(), TuneStream::kSliceFrames);
        ASSERT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t v) { return v == 0; }));
        ++calls;
    }
    EXPECT_LE(calls * TuneStream::kSliceFrames * TuneStream::kMeasureAhead,
              stream.LoopFrames() + TuneStream::kSliceFrames * TuneStream::kMeasureAhead);
    stream.Fill(out.data(), TuneStream::kSliceFrames);
    EXPECT_TRUE(std::equal(out.begin(), out.end(), whole.begin()));
    // The peak carries over: a second stream of the tune needs no measuring.
    TuneStream again(kRate, ToneSynth::Tune::Home, stream.Peak());
    EXPECT_TRUE(again.Measured());
    again.Fill(out.data(), TuneStream::kSliceFrames);
    EXPECT_TRUE(std::equal(out.begin(), out.end(), whole.begin()));
}

TEST(ToneSynth, ScreenNamesMapToFittingSounds) {
    using E = ToneSynth::Effect;
    using T = ToneSynth::Tune;
    EXPECT_EQ(ToneSynth::EffectFor("se_Move"), E::Move);
    EXPECT_EQ(ToneSynth::EffectFor("se_title"), E::Title);
    EXPECT_EQ(ToneSynth::EffectFor("coins"), E::Coins);
    EXPECT_EQ(ToneSynth::EffectFor("levelup"), E::LevelUp);
    // The name holds a success word as well as a failure word, and failure has to win.
    EXPECT_EQ(ToneSynth::EffectFor("rankup_failure"), E::Failure);
    EXPECT_EQ(ToneSynth::EffectFor("digging"), E::Digging);
    // An unknown name still makes a sound, so a new screen cannot end up with a missing effect.
    EXPECT_EQ(ToneSynth::EffectFor("something new"), E::Click);
    EXPECT_EQ(ToneSynth::TuneFor("title"), T::Title);
    EXPECT_EQ(ToneSynth::TuneFor("forest_harvest"), T::Harvest);
    EXPECT_EQ(ToneSynth::TuneFor("QuestForm"), T::Quest);
    EXPECT_EQ(ToneSynth::TuneFor("boss"), T::Boss);
    EXPECT_EQ(ToneSynth::TuneFor(""), T::Home);
}

TEST(SdlAudioSilent, WithoutADeviceTheGameRunsSilently) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    // The driver name has to be in the environment before this object is made, since the device is
    // already settled when HasDevice is asked.
    SdlAudio audio;
    EXPECT_FALSE(audio.HasDevice());
    audio.PlayMusic("title", 0.5f);
    audio.PlaySound("se_Move", 1);
    // The name is tracked even with no device, so code that asks what is playing behaves the same
    // on a silent machine.
    EXPECT_EQ(audio.CurrentMusic(), "title");
    audio.StopMusic();
    EXPECT_EQ(audio.CurrentMusic(), "");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SdlAudioDevice, MusicAndSoundsFollowTheGame) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    ASSERT_TRUE(audio.HasDevice()) << "the dummy driver opens as a device";
    audio.PlayMusic("QuestForm", 0.4f);
    EXPECT_EQ(audio.CurrentMusic(), "QuestForm");
    // Channel 0 carries the music, which is why the checks here and below ask for that channel.
    EXPECT_TRUE(Mix_Playing(0));
    // A volume of -1 reads the value without setting it. With a maximum of 128, 0.4 gives 51.2,
    // and adding 0.5 before the cut rounds it to 51.
    EXPECT_EQ(Mix_Volume(0, -1), static_cast<int>(0.4f * MIX_MAX_VOLUME + 0.5f));
    audio.SetMusicVolume(0);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    audio.PauseMusic();
    EXPECT_TRUE(Mix_Paused(0));
    // Back from the background, music the game had paused stays paused.
    audio.Suspend();
    audio.Wake();
    EXPECT_TRUE(Mix_Paused(0));
    audio.ResumeMusic();
    EXPECT_FALSE(Mix_Paused(0));
    audio.PlaySound("se_Move", 1);
    audio.PlaySound("a name no screen uses", 1);
    // Channel -1 counts the busy channels. The unknown name falls back to the click effect, but
    // one running effect beside the music is enough here.
    EXPECT_GE(Mix_Playing(-1), 2) << "music plus at least one effect";
    audio.StopMusic();
    EXPECT_EQ(audio.CurrentMusic(), "");
    EXPECT_FALSE(Mix_Playing(0));
}

TEST(SdlAudioDevice, TunesPlayAsTheyAreMadeAndStartAtOnceOnceMeasured) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    ASSERT_TRUE(audio.HasDevice());
    int freq = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&freq, &format, &channels));
    const std::vector<std::int16_t> title = ToneSynth(freq).MakeTune(ToneSynth::Tune::Title);

    // The first frame does not wait: the tune is measured while silence plays.
    audio.PlayMusic("title", 0.5f);
    audio.PauseMusic();  // the mixer leaves a paused channel alone: the test plays it here
    ASSERT_NE(audio.Tune(), nullptr);
    EXPECT_TRUE(Mix_Playing(0));
    std::vector<std::int16_t> got(title.size());
    const std::size_t frames = title.size() / 2;
    audio.FillMusic(got.data(), frames);
    EXPECT_TRUE(audio.Tune()->Measured()) << "measured well within one loop's time";
    audio.FillMusic(got.data(), frames);
    EXPECT_EQ(got, title) << "then the tune plays from its start";
    audio.ResumeMusic();
    EXPECT_FALSE(Mix_Paused(0));

    // Paused and stopped music stays so; the channel holds its volume.
    audio.PlayMusic("boss", 0.5f);
    audio.PauseMusic();
    EXPECT_TRUE(Mix_Paused(0));
    EXPECT_EQ(Mix_Volume(0, -1), static_cast<int>(0.5f * MIX_MAX_VOLUME + 0.5f));
    audio.StopMusic();
    EXPECT_EQ(audio.Tune(), nullptr);
    EXPECT_FALSE(Mix_Playing(0));

    // A tune measured once starts at once the next time.
    audio.PlayMusic("title", 0.5f);
    ASSERT_NE(audio.Tune(), nullptr);
    EXPECT_TRUE(audio.Tune()->Measured());
    EXPECT_LT(audio.Tune()->HeldBytes(), title.size() * sizeof(std::int16_t) / 20);
}

}  // namespace
#endif
