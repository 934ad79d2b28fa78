// SPDX-License-Identifier: MIT
// The front end draws a frame only when something visible changed, and a
// frame drawn from the cached layer shows the same pixels as one painted
// whole.
#ifdef PIGTAIL_SDL_SMOKE
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "app/Game.h"
#include "app/sdl/SdlFrontEnd.h"
#include "kit/effects/AddTextCntroller.h"
#include "kit/effects/EffectList.h"
#include "tests/sdl/OffscreenFrontEnd.h"
#include "tests/sdl/SampleScreen.h"

namespace {

namespace fs = std::filesystem;

class FrameSkip : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        front_ = OpenOffscreenFrontEnd(error);
        ASSERT_TRUE(front_) << error;
        game_ = SampleGame(30);
    }
    SdlFrontEnd& Sdl() { return static_cast<SdlFrontEnd&>(*front_); }
    Widget& Root() { return game_->Scenes().Current()->Root(); }
    // One frame of the game and the front end's Render; true if it drew.
    bool Frame() {
        std::uint64_t before = Sdl().FramesDrawn();
        game_->Frame(Game::kFrame);
        front_->Render(*game_);
        return Sdl().FramesDrawn() == before + 1;
    }
    std::vector<Uint32> Pixels(const std::string& name) {
        fs::path file = fs::temp_directory_path() / ("pigtail_frames_" + std::to_string(::getpid()) + name + ".png");
        std::string error;
        EXPECT_TRUE(front_->SaveScreenshot(*game_, file.string(), error)) << error;
        std::vector<Uint32> px;
        SDL_Surface* raw = IMG_Load(file.string().c_str());
        if (!raw) return px;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        px.resize(static_cast<std::size_t>(s->w) * s->h);
        for (int y = 0; y < s->h; ++y)
            std::memcpy(&px[static_cast<std::size_t>(y) * s->w], static_cast<Uint8*>(s->pixels) + y * s->pitch, s->w * 4);
        SDL_FreeSurface(s);
        fs::remove(file);
        return px;
    }

    std::unique_ptr<FrontEnd> front_;
    std::unique_ptr<Game> game_;
};

TEST_F(FrameSkip, AStillScreenDrawsOnlyItsFirstFrame) {
    EXPECT_TRUE(Frame());
    int drawn = 0;
    // Frame() counts as 1 when it drew, so the sum is the number of needless frames.
    for (int i = 0; i < 30; ++i) drawn += Frame();
    EXPECT_EQ(drawn, 0);
}

TEST_F(FrameSkip, EachVisibleChangeDrawsOneFrame) {
    Frame();
    struct Case {
        const char* what;
        std::function<void(Widget&)> change;
    };
    const Case cases[] = {
        {"a changed text", [](Widget& r) { r.Child("StatePanel/Cell0/Value").text = "1,234,568"; }},
        {"a scroll", [](Widget& r) { r.Child("MemberList").scroll += 40; }},
        {"a hidden row", [](Widget& r) { r.Child("CharaNode1").shown = false; }},
        {"a colour", [](Widget& r) { r.Child("PlaceTitle").color = Color::Rgb255(30, 90, 40); }},
        {"a picture", [](Widget& r) { r.Child("CharaNode0/CharaImage").sprite = "Member/chara07"; }},
        {"a moved figure", [](Widget& r) { r.Child("CharaNode0/Rank").localOffset.x = 6; }},
    };
    for (const Case& c : cases) {
        // The changes pile up on the same screen: each case starts from what the one before left,
        // already drawn.
        c.change(Root());
        EXPECT_TRUE(Frame()) << c.what;
        EXPECT_FALSE(Frame()) << c.what << ": the frame after it shows the same";
    }
    // A scroll pushed past the end of the list is held at the end: no change.
    Root().Child("MemberList").scroll = 1e6f;
    EXPECT_TRUE(Frame());
    // The raw value differs but the list stands where it stood. The test for a change must
    // therefore look at the position shown and not at the field.
    Root().Child("MemberList").scroll = 2e6f;
    EXPECT_FALSE(Frame());
}

TEST_F(FrameSkip, ARunningEffectDrawsTheFramesItMovesIn) {
    Frame();
    EffectList effects;
    Widget& cell = Root().Child("StatePanel/Cell0");
    AddTextCntroller::Spawn(effects, cell, "500");
    // The floating amount rises in steps, holds, then goes: a frame is drawn
    // exactly when it appeared, moved or went.
    int frames = 0, drawn = 0, mismatched = 0;
    // -1 stands for "no text", so that appearing and going both count as a move.
    float lastY = -1;
    bool lastShown = false;
    // The limit ends the loop should the effect never finish; the assertion after it then reports
    // that.
    while (effects.Count() > 0 && frames < 300) {
        // The effect is moved before the frame is drawn, so the change noted here belongs to the
        // frame that follows.
        effects.Update(Game::kFrame);
        Widget* text = cell.Find("AddText");
        bool shown = text && !text->text.empty();
        float y = text ? text->localOffset.y : -1;
        bool moved = shown != lastShown || y != lastY;
        lastShown = shown;
        lastY = y;
        bool drew = Frame();
        drawn += drew;
        // Counts errors both ways: a frame drawn without a move, and a move that was not drawn.
        mismatched += drew != moved;
        ++frames;
    }
    ASSERT_LT(frames, 300) << "the floating amount ends";
    EXPECT_EQ(mismatched, 0);
    // It rises for 0.19 s (six frames of 1/30 s), then rests and goes: the
    // frames it appears and goes in are drawn too.
    EXPECT_EQ(drawn, 8) << "it rises over several frames";
    EXPECT_LT(drawn, frames) << "and holds still before it goes";
    EXPECT_FALSE(Frame()) << "once it is gone the screen is still";
}

TEST_F(FrameSkip, TheWindowShownAgainIsRedrawn) {
    Frame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = 1;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    // Nothing on the screen has changed, yet an exposed window may have lost its contents. The
    // event has to force a frame by itself, and only one.
    SDL_PushEvent(&e);
    ASSERT_TRUE(front_->PumpEvents(*game_));
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
}

TEST_F(FrameSkip, AFrameFromTheLayerShowsWhatAWholePaintingShows) {
    // Scroll a few frames so that everything above the list comes from the layer.
    Root().Child("StatePanel/Cell2/Value").text = "12";
    for (int i = 0; i < 4; ++i) {
        Root().Child("MemberList").scroll = 30.f * i;
        Frame();
    }
    Root().Child("MemberList").scroll = 150;
    std::vector<Uint32> layered = Pixels("layered");
    std::vector<Placed> placed;
    LayoutTree(Root(), {0, 0, 640, 1136}, placed);
    EXPECT_LT(Sdl().WidgetsPaintedLastFrame() + 10, placed.size()) << "the background, status bar and title came from the layer";
    Sdl().Layer().SetEnabled(false);
    std::vector<Uint32> whole = Pixels("whole");
    EXPECT_EQ(Sdl().WidgetsPaintedLastFrame(), placed.size());
    ASSERT_FALSE(whole.empty());
    ASSERT_EQ(layered.size(), whole.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) differ += layered[i] != whole[i];
    EXPECT_EQ(differ, 0u);
}

TEST_F(FrameSkip, WidgetsUnderAnOpaqueWindowAreSkippedWithoutChangingAPixel) {
    // An opaque window over the middle of the list, as a modal dialog lies
    // over a screen; the list's rows under it need not be painted.
    Widget& cover = Root().AddPanel("Cover").Anchors(0, 0.2f, 1, 0.8f);
    // The colour is opaque, which is what allows the rows beneath to be left out.
    cover.color = Color::Rgb255(40, 30, 20);
    cover.AddText("Note", "Nothing shows through", 30);
    Widget& card = Root().AddPanel("Card").At(0.5f, 0.5f, 400, 300);
    card.look = Look::Card;
    Frame();
    std::vector<Uint32> culled = Pixels("culled");
    // Shows that widgets really were left out of the first shot, without which equal pixels would
    // prove nothing.
    EXPECT_GE(Sdl().WidgetsCoveredLastFrame(), 10u) << "rows, their pictures and texts under the window";
    Sdl().Painter().SetCulling(false);
    // The layer goes off along with the culling, so that the second shot is painted afresh and not
    // taken from a cached picture.
    Sdl().Layer().SetEnabled(false);
    std::vector<Uint32> whole = Pixels("unculled");
    EXPECT_EQ(Sdl().WidgetsCoveredLastFrame(), 0u);
    ASSERT_FALSE(whole.empty());
    ASSERT_EQ(culled.size(), whole.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) differ += culled[i] != whole[i];
    EXPECT_EQ(differ, 0u);
}

TEST_F(FrameSkip, AChangeUnderTheBarsRepaintsOnlyItselfBetweenTwoLayers) {
    // The background's tint pulses every frame, under everything else.
    Widget& back = Root().Child("Background");
    std::vector<Placed> placed;
    LayoutTree(Root(), {0, 0, 640, 1136}, placed);
    std::vector<Uint32> layered, whole;
    int w = 0, h = 0;
    for (int i = 0; i < 6; ++i) {
        back.color = Color::Rgb255(200 + 10 * (i % 3), 220, 230);
        Frame();
    }
    back.color = Color::Rgb255(205, 220, 230);
    ASSERT_TRUE(Sdl().CaptureFrame(*game_, false, layered, w, h));
    EXPECT_LE(Sdl().WidgetsPaintedLastFrame(), 2u) << "the background alone, between the two layers";
    Sdl().Layer().SetEnabled(false);
    ASSERT_TRUE(Sdl().CaptureFrame(*game_, true, whole, w, h));
    EXPECT_EQ(Sdl().WidgetsPaintedLastFrame(), placed.size()) << "painted whole";
    ASSERT_EQ(layered.size(), whole.size());
    // Premultiplied over equals painting directly up to the last bit's rounding.
    int worst = 0;
    for (std::size_t i = 0; i < whole.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            worst = std::max(
                worst, std::abs(static_cast<int>((layered[i] >> shift) & 0xFF) - static_cast<int>((whole[i] >> shift) & 0xFF)));
    EXPECT_LE(worst, 2);
}

// A screen with one picture of its own.
class PictureScreen final : public Screen {
public:
    PictureScreen() : Screen("PictureForm") {}
    // One picture and no text, so the counts after the change of screen are known exactly: 1 and
    // 0.
    void Open() override { Root().AddImage("Picture", "Quest/quest03").At(0.5f, 0.5f, 200, 200); }
};

TEST_F(FrameSkip, AClosedScreensPicturesAndTextsAreReleased) {
    Frame();
    ASSERT_GT(Sdl().Sprites().Loaded(), 5u) << "the sample's pictures: background, members, ranks, frames";
    // The old screen must have filled both caches first, or the low counts at the end would show
    // no release.
    const std::size_t sampleTexts = Sdl().Texts().Size();
    ASSERT_GT(sampleTexts, 20u);
    game_->Scenes().Register("PictureForm", [] { return std::make_unique<PictureScreen>(); });
    game_->Scenes().Load("PictureForm");
    game_->Scenes().ApplyPendingLoad();
    // One frame of the new screen has to be enough to let go of what the old one used.
    Frame();
    EXPECT_EQ(Sdl().Sprites().Loaded(), 1u) << "only the new screen's picture stays";
    EXPECT_EQ(Sdl().Texts().Size(), 0u) << "it shows no text";
    EXPECT_FALSE(Sdl().Sprites().Get("Member/chara01").placeholder) << "a released picture loads again when wanted";
}

TEST_F(FrameSkip, TheTextCacheStaysWithinItsBudget) {
    TextCache& texts = Sdl().Texts();
    // Removes the sample screen's texts, so that the bytes counted below belong to the paragraphs
    // alone.
    texts.Clear();
    // Long wrapped paragraphs, a few hundred kilobytes each, one new one a frame.
    std::string paragraph;
    for (int i = 0; i < 40; ++i) paragraph += "The guild's ledger grows by a line every day. ";
    TextCache::Request r;
    r.pixelSize = 30;
    r.wrapWidth = 900;
    std::size_t peak = 0;
    for (int frame = 0; frame < 16; ++frame) {
        // The leading number makes each paragraph a different text, so none can be answered from
        // the cache.
        r.text = std::to_string(frame) + " " + paragraph;
        ASSERT_NE(texts.Get(r).texture, nullptr);
        texts.EndFrame();
        // Measured after EndFrame, so the budget is checked at the end of each frame and not in
        // the middle of one.
        peak = std::max(peak, texts.Bytes());
    }
    EXPECT_LE(peak, TextCache::kBudgetBytes);
    EXPECT_GT(peak, TextCache::kBudgetBytes / 2) << "the paragraphs were big enough to reach the budget";
}

}  // namespace
#endif
