// SPDX-License-Identifier: MIT
// The day end's battle log scrolls as every list does: its lines are rows
// whose pictures are copied while the log moves, and what the player sees
// at any place in the log is what a whole painting shows.
#ifdef PIGTAIL_SDL_SMOKE
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "app/sdl/SdlFrontEnd.h"
#include "platform/Clock.h"
#include "tests/sdl/OffscreenFrontEnd.h"

namespace {

std::string Member(int i) {
    return "{\"charaNo\":" + std::to_string(i) + ",\"level\":" + std::to_string(5 + i) +
           ",\"exp\":8,\"rank\":0,\"name\":\"Member" + std::to_string(i) +
           "\",\"job\":0,\"skill1\":0,\"skill2\":0,\"skill3\":0,\"sLv1\":0,\"sLv2\":0,\"sLv3\":0,\"weapon\":1,"
           "\"armor\":1,\"hp\":120,\"atk\":50,\"def\":40,\"spd\":30,\"tensei\":0}";
}

class DayEndLogRows : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        front_ = OpenOffscreenFrontEnd(error);
        ASSERT_TRUE(front_) << error;
        const auto start = ticks::FromCivil(2026, 4, 1, 9, 0, 0);
        Game::Services s = MemoryServices("English", 7, start);
        auto clock = std::make_unique<FakeClock>(start);
        FakeClock& c = *clock;
        s.clock = std::move(clock);
        game_ = std::make_unique<Game>(std::move(s));
        game_->Start();
        // One member's day on a quest, its log opened from the quest's details.
        const std::string script =
            "wait 0.5\nsave eventName \"\"\nsave HelpFlg \"\"\nsave Total_Day 5\nsave food 500\n"
            "save Guild_Member_ID [0,1]\nsave Guild_Member_State [1,0]\nsave Max_Member 2\n"
            "save MemberData0 " +
            Member(0) + "\nsave MemberData1 " + Member(1) +
            "\n"
            "save QuestListMax 4\ntap button_Start\nexpect-scene Guild_Home\ntap BtnEndConf\n"
            "tap EndConfPanel/Window/BtnYes\nexpect-scene DayEndForm\nwait 2\ntap ResultNode01\n"
            "tap BtnSelectLog\nexpect Battle log : \nwait 0.5\n";
        std::ostringstream out, err;
        ScriptDriver::Hooks hooks;
        hooks.afterFrame = [this] { front_->Render(*game_); };
        ScriptDriver driver(*game_, c, out, err, hooks);
        std::istringstream in(script);
        ASSERT_EQ(driver.Run(in), 0) << err.str();
    }
    SdlFrontEnd& Sdl() { return static_cast<SdlFrontEnd&>(*front_); }
    Widget& Log() { return game_->Scenes().Current()->Root().Child("LogPanel/Window/LogScroll"); }
    void Frame() {
        game_->Frame(Game::kFrame);
        front_->Render(*game_);
    }

    std::unique_ptr<FrontEnd> front_;
    std::unique_ptr<Game> game_;
};

TEST_F(DayEndLogRows, ScrollingBackOverReadLinesOnlyCopiesTheirPictures) {
    ASSERT_GT(Log().Content()->children.size(), 12u) << "a log longer than its window";
    for (int i = 0; i <= 30; ++i) {
        Log().scroll = 8.5f * static_cast<float>(i);
        Frame();
    }
    for (int i = 29; i >= 0; --i) {
        Log().scroll = 8.5f * static_cast<float>(i);
        Frame();
        EXPECT_EQ(Sdl().Rows().RowsPainted(), 0u) << "at scroll " << Log().scroll;
        EXPECT_GE(Sdl().Rows().RowsCopied(), 10u) << "the visible lines come from their pictures";
    }
}

TEST_F(DayEndLogRows, TheScrolledLogShowsWhatAWholePaintingShows) {
    // Reached by scrolling, as a finger moves it, so earlier pictures are reused.
    for (int step = 1; step <= 6; ++step) {
        Log().scroll = 23.3f * static_cast<float>(step);
        if (step < 6) Frame();
    }
    game_->Frame(Game::kFrame);
    std::vector<Uint32> cached, whole;
    int w = 0, h = 0;
    ASSERT_TRUE(Sdl().CaptureFrame(*game_, false, cached, w, h));
    EXPECT_GT(Sdl().Rows().RowsCopied(), 0u);
    Sdl().Layer().SetEnabled(false);
    ASSERT_TRUE(Sdl().CaptureFrame(*game_, true, whole, w, h));
    Sdl().Layer().SetEnabled(true);
    ASSERT_EQ(cached.size(), whole.size());
    // Translucent edges laid over as premultiplied colour may round their last bit.
    int worst = 0;
    for (std::size_t i = 0; i < whole.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(
                worst, std::abs(static_cast<int>((cached[i] >> shift) & 0xFF) - static_cast<int>((whole[i] >> shift) & 0xFF)));
    EXPECT_LE(worst, 1);
}

}  // namespace
#endif
