// SPDX-License-Identifier: MIT
// A scrolling list copies the pictures of its rows instead of painting them
// again: a row is painted only when what it shows changed, every scroll
// position shows what a whole painting shows, and a busy frame allocates
// nothing once the screen has run for a second.
#ifdef PIGTAIL_SDL_SMOKE
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/Game.h"
#include "app/sdl/SdlFrontEnd.h"
#include "production/forest/ForestController.h"
#include "tests/sdl/OffscreenFrontEnd.h"
#include "tests/sdl/SampleScreen.h"

namespace {
std::atomic<std::size_t> allocations{0};
}  // namespace

// Every allocation of the program passes here, so a test can count them.
void* operator new(std::size_t size) {
    ++allocations;

    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The no-throw forms too, so every plain allocation and its release pair up.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

class ScrollRows : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        front_ = OpenOffscreenFrontEnd(error);
        ASSERT_TRUE(front_) << error;
        game_ = SampleGame(30);
    }
    SdlFrontEnd& Sdl() { return static_cast<SdlFrontEnd&>(*front_); }
    Widget& Root() { return game_->Scenes().Current()->Root(); }
    Widget& List() { return Root().Child("MemberList"); }
    void Frame() {
        game_->Frame(Game::kFrame);
        front_->Render(*game_);
    }
    // The frame as the window shows it, and the same frame painted whole
    // with every cached picture switched off.
    void BothWays(std::vector<Uint32>& cached, std::vector<Uint32>& whole, std::size_t& rowsCopied) {
        int w = 0, h = 0;
        ASSERT_TRUE(Sdl().CaptureFrame(*game_, false, cached, w, h));
        rowsCopied = Sdl().Rows().RowsCopied();
        // A screenshot's frame is painted whole: no row pictures, no top layer.
        Sdl().Layer().SetEnabled(false);
        ASSERT_TRUE(Sdl().CaptureFrame(*game_, true, whole, w, h));
        EXPECT_EQ(Sdl().Rows().RowsCopied(), 0u);
        Sdl().Layer().SetEnabled(true);
        ASSERT_EQ(cached.size(), whole.size());
    }

    std::unique_ptr<FrontEnd> front_;
    std::unique_ptr<Game> game_;
};

TEST_F(ScrollRows, AScrollFramePaintsNoRowWhoseContentDidNotChange) {
    // Down the list once: each row is painted when it first shows.
    for (int i = 0; i <= 40; ++i) {
        List().scroll = 9.5f * static_cast<float>(i);
        Frame();
    }
    // Back up over rows already seen: every frame only copies pictures.
    for (int i = 40; i >= 0; --i) {
        List().scroll = 9.5f * static_cast<float>(i);
        Frame();
        EXPECT_EQ(Sdl().Rows().RowsPainted(), 0u) << "at scroll " << List().scroll;
        EXPECT_GE(Sdl().Rows().RowsCopied(), 3u) << "the visible rows come from their pictures";
    }
    // One row's own text changes: that row alone is painted again.
    List().scroll = 19;
    Frame();
    struct Case {
        const char* what;
        std::function<void(Widget&)> change;
    };
    const Case cases[] = {
        {"a row's name", [](Widget& r) { r.Child("CharaNode1/Name").text = "Name : Gertrude"; }},
        {"a colour deep in a row", [](Widget& r) { r.Child("CharaNode2/Level").color = colors::Red; }},
        {"a row's picture", [](Widget& r) { r.Child("CharaNode0/CharaImage").sprite = "Member/chara07"; }},
    };
    for (const Case& c : cases) {
        c.change(Root());
        Frame();
        EXPECT_EQ(Sdl().Rows().RowsPainted(), 1u) << c.what;
        // The next scroll step repaints nothing.
        List().scroll += 3;
        Frame();
        EXPECT_EQ(Sdl().Rows().RowsPainted(), 0u) << c.what;
    }
}

// A row whose picture grows line by line gets a few texture sizes, not one
// per height: the OpenGL renderer keeps something for every size it was
// ever asked for, so a long session would grow with the rows' heights.
TEST_F(ScrollRows, RowPicturesComeInAFewSizesHoweverTheRowsGrow) {
    List().scroll = 0;
    Frame();
    const std::size_t before = Sdl().Rows().TextureSizesMade();
    std::string name = "Name";
    for (int lines = 1; lines <= 12; ++lines) {
        name += "\nline " + std::to_string(lines);
        Root().Child("CharaNode0/Name").text = name;
        Frame();
        EXPECT_EQ(Sdl().Rows().RowsPainted(), 1u) << lines << " lines";
    }
    const std::size_t made = Sdl().Rows().TextureSizesMade() - before;
    EXPECT_GE(made, 2u) << "the row's picture grew with its text";
    EXPECT_LE(made, 6u) << "twelve heights, a few sizes";
}

TEST_F(ScrollRows, EveryScrollPositionShowsWhatAWholePaintingShows) {
    Frame();
    const float positions[] = {0, 1, 7.3f, 40, 133.7f, 260.2f, 611, 1e6f};
    std::size_t copied = 0;
    for (float at : positions) {
        // Reached by scrolling, as a finger moves it, so earlier pictures are reused.
        for (int step = 1; step <= 3; ++step) {
            List().scroll = at * static_cast<float>(step) / 3;
            if (step < 3) Frame();
        }
        game_->Frame(Game::kFrame);
        std::vector<Uint32> cached, whole;
        std::size_t rows = 0;
        BothWays(cached, whole, rows);
        copied += rows;
        // Every edge and text lands where a whole painting puts it; a row's
        // translucent pixels (shadows, smoothed corners) laid over as
        // premultiplied colour may round their last bit the other way.
        int worst = 0;
        for (std::size_t i = 0; i < whole.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((cached[i] >> shift) & 0xFF) -
                                                 static_cast<int>((whole[i] >> shift) & 0xFF)));
        EXPECT_LE(worst, 1) << "at scroll " << at;
    }
    EXPECT_GT(copied, 0u) << "the cached frames used row pictures";
}

// Frames of a busy screen after its first second, counting allocations.
std::size_t AllocationsOver(int frames, const std::function<void(int)>& frame) {
    for (int i = 0; i < 30; ++i) frame(i);
    const std::size_t before = allocations.load();
    for (int i = 30; i < 30 + frames; ++i) frame(i);
    return allocations.load() - before;
}

TEST_F(ScrollRows, ABusyFrameAllocatesNothingAfterTheFirstSecond) {
    // A list dragged down and back up, a pictures' worth of rows each way.
    Widget& list = List();
    std::size_t scrolling = AllocationsOver(90, [this, &list](int i) {
        const int step = i % 30;
        list.scroll = 11.f * static_cast<float>(step < 15 ? step : 30 - step);
        Frame();
    });
    EXPECT_EQ(scrolling, 0u) << "scrolling the sample list";

    // The forest during a harvest, its field full of pop-ups.
    game_->Data().Load("English");  // as the title screen does before any place opens
    game_->Svc().prefs->SetFloat("AdsFoodTime", 120);
    game_->Scenes().Load("ForestForm");
    game_->Scenes().ApplyPendingLoad();
    auto* forest = dynamic_cast<ForestController*>(game_->Scenes().Current());
    ASSERT_NE(forest, nullptr);
    // Played out without drawing, to be quick: the first second below draws.
    auto harvest = [&] {
        for (int f = 0; f < 4000 && !Root().Child("BtnHarvest").shown; ++f) game_->Frame(Game::kFrame);
        forest->BtnHarvest();
    };
    harvest();
    for (int f = 0; f < 4000 && forest->Field().Harvesting(); ++f) game_->Frame(Game::kFrame);
    harvest();
    ASSERT_TRUE(forest->Field().Harvesting());
    // A pop-up appearing is a new button on the field, a new number (the
    // countdown) a new text to render, and the harvest's end a change of
    // its own; every other frame of the harvest (pop-ups stepping, leaves
    // falling, the figure walking, the frame drawn) allocates nothing.
    std::size_t quietFrames = 0, allocatingQuietFrames = 0;
    Widget& field = Root().Child("PopFoodPanel/PopLayer");
    auto newest = [&field] { return field.children.empty() ? nullptr : field.children.back().get(); };
    // The first round also lets the GL driver compile the few drawing states
    // it meets only once (its shader compiler allocates); the second counts.
    auto quiet = [&](int) {
        // A new pop-up is the field's last child (one may go in the same frame).
        const Widget* last = newest();
        const std::uint64_t rendered = Sdl().Texts().Renders();
        const std::size_t allocated = allocations.load();
        Frame();
        if (newest() != last || Sdl().Texts().Renders() != rendered || !forest->Field().Harvesting()) return;
        ++quietFrames;
        allocatingQuietFrames += allocations.load() != allocated;
    };
    AllocationsOver(90, quiet);
    quietFrames = allocatingQuietFrames = 0;
    AllocationsOver(90, quiet);
    EXPECT_GE(forest->PopFoodCnt(), 60) << "the field is busy";
    EXPECT_GE(quietFrames, 30u);
    EXPECT_EQ(allocatingQuietFrames, 0u) << "a harvest in the forest";
}

}  // namespace
#endif
