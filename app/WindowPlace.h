// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <vector>

class PrefStore;

// A window's place on the desktop in screen points: the top-left corner of
// its drawn area (below the title bar) and its size.
struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect&) const = default;
};

namespace window_place {

// The game's own shape: portrait 9:16, at most 540 x 960 points.
inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;
inline constexpr int kMinWidth = 270;
inline constexpr int kMinHeight = 480;
// Room the window manager's title bar takes above the drawn area, and a
// little below, so neither reaches past the usable area.
inline constexpr int kTitleBar = 40;
inline constexpr int kBottomGap = 8;

// The first window on a display whose usable area (without panels and
// docks) is `usable`: as large as the game's shape allows inside it, still
// portrait 9:16, centred. Never below the smallest size the window takes.
WindowRect Fit(const WindowRect& usable);

// Where the window opens: the place kept from the last run when it still
// lies on one of the displays' usable areas (shrunk to fit it when the
// display became smaller), else the first window on `displays[primary]`.
WindowRect Choose(const std::optional<WindowRect>& kept, const std::vector<WindowRect>& displays, int primary);

// The place kept in the preference store between runs (none before the
// first run, or when the values are not a window's).
std::optional<WindowRect> Load(PrefStore& prefs);
// Keeps the place; the caller saves the store.
void Store(PrefStore& prefs, const WindowRect& place);

}  // namespace window_place
