// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/WindowPlace.h"
#include "platform/SqliteStores.h"
#include "tests/platform/ScratchDir.h"

// gtest shows a place as x,y wxh.
void PrintTo(const WindowRect& r, std::ostream* out) { *out << r.x << "," << r.y << " " << r.w << "x" << r.h; }

namespace {

bool Inside(const WindowRect& place, const WindowRect& area) {
    return place.x >= area.x && place.y - window_place::kTitleBar >= area.y && place.x + place.w <= area.x + area.w &&
           place.y + place.h <= area.y + area.h;
}

// A 1366 x 768 laptop screen with a 27-point top panel.
const WindowRect kLaptop{0, 27, 1366, 741};

TEST(WindowPlace, TheFirstWindowFitsTheUsableAreaInPortrait) {
    struct Case {
        WindowRect usable;
        int w, h;
    } cases[] = {
        {kLaptop, 389, 693},                // shrunk to the laptop's height
        {{0, 0, 1920, 1080}, 540, 960},     // the whole game's size where it fits
        {{1920, 0, 2560, 1400}, 540, 960},  // a second display to the right
        {{0, 0, 600, 400}, 270, 480},       // never below the smallest window
    };
    for (const Case& c : cases) {
        const WindowRect place = window_place::Fit(c.usable);
        EXPECT_EQ(place.w, c.w) << c.usable.w << "x" << c.usable.h;
        EXPECT_EQ(place.h, c.h) << c.usable.w << "x" << c.usable.h;
        if (c.w > 270) {
            EXPECT_TRUE(Inside(place, c.usable)) << c.usable.w << "x" << c.usable.h;
        }
        EXPECT_NEAR(place.w * 16.0 / 9.0, place.h, 2.0);
    }
    const WindowRect onLaptop = window_place::Fit(kLaptop);
    EXPECT_GE(onLaptop.y, 27 + window_place::kTitleBar) << "the title bar stays below the panel";
    EXPECT_EQ(onLaptop.x, (1366 - 389) / 2);
}

TEST(WindowPlace, AKeptPlaceIsUsedWhileItIsOnADisplay) {
    const std::vector<WindowRect> displays = {kLaptop, {1366, 0, 1920, 1080}};
    const WindowRect moved{1600, 100, 500, 880};
    EXPECT_EQ(window_place::Choose(moved, displays, 0), moved);
    // The display it was on is gone: back to the first window on the main one.
    EXPECT_EQ(window_place::Choose(moved, {kLaptop}, 0), window_place::Fit(kLaptop));
    // The display became smaller: the kept place, shrunk and moved onto it.
    const WindowRect big{10, 300, 540, 960};
    const WindowRect shrunk = window_place::Choose(big, {kLaptop}, 0);
    EXPECT_TRUE(Inside(shrunk, kLaptop)) << shrunk.x << "," << shrunk.y << " " << shrunk.w << "x" << shrunk.h;
    EXPECT_EQ(shrunk.w, 540);
    EXPECT_EQ(window_place::Choose(std::nullopt, displays, 1), window_place::Fit(displays[1]));
}

TEST(WindowPlace, SizeAndPlaceSurviveARestart) {
    ScratchDir dir;
    const WindowRect moved{300, 100, 360, 640};
    {
        SqliteStores stores = OpenSqliteStores(dir.Path());
        EXPECT_FALSE(window_place::Load(*stores.prefs)) << "nothing is kept before the first run";
        window_place::Store(*stores.prefs, moved);
        stores.prefs->Save();
    }
    SqliteStores again = OpenSqliteStores(dir.Path());
    const std::optional<WindowRect> kept = window_place::Load(*again.prefs);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, moved);
    EXPECT_EQ(window_place::Choose(kept, {kLaptop}, 0), moved);
}

TEST(WindowPlace, ValuesThatAreNoWindowAreIgnored) {
    ScratchDir dir;
    SqliteStores stores = OpenSqliteStores(dir.Path());
    for (const WindowRect& bad : {WindowRect{0, 0, 0, 0}, WindowRect{0, 0, 10, 900}, WindowRect{0, 0, 540, 2000000}}) {
        window_place::Store(*stores.prefs, bad);
        EXPECT_FALSE(window_place::Load(*stores.prefs)) << bad.w << "x" << bad.h;
    }
}

}  // namespace
