// SPDX-License-Identifier: MIT
#include "app/WindowPlace.h"

#include <algorithm>

#include "platform/SaveStore.h"
#include "state/StoredKeys.h"

namespace window_place {
namespace {

using stored_keys::Prefs;
constexpr const char* kKeyX = stored_keys::Owned(Prefs, "WindowX");
constexpr const char* kKeyY = stored_keys::Owned(Prefs, "WindowY");
constexpr const char* kKeyW = stored_keys::Owned(Prefs, "WindowWidth");
constexpr const char* kKeyH = stored_keys::Owned(Prefs, "WindowHeight");

// Whether the window's title bar (its top edge) lies on the area, so the
// player can reach it to move the window.
bool TitleBarOn(const WindowRect& place, const WindowRect& area) {
    const int top = place.y - kTitleBar;
    return top >= area.y && top < area.y + area.h && place.x < area.x + area.w && place.x + place.w > area.x;
}

}  // namespace

WindowRect Fit(const WindowRect& usable) {
    const int roomW = usable.w;
    const int roomH = usable.h - kTitleBar - kBottomGap;
    int h = std::min(kHeight, roomH);
    int w = h * 9 / 16;
    if (w > roomW) {
        w = std::min(kWidth, roomW);
        h = w * 16 / 9;
    }
    if (w < kMinWidth || h < kMinHeight) {
        w = kMinWidth;
        h = kMinHeight;
    }
    const int x = usable.x + std::max(0, (roomW - w) / 2);
    const int y = usable.y + kTitleBar + std::max(0, (roomH - h) / 2);
    return {x, y, w, h};
}

WindowRect Choose(const std::optional<WindowRect>& kept, const std::vector<WindowRect>& displays, int primary) {
    if (displays.empty()) return kept.value_or(WindowRect{0, kTitleBar, kWidth, kHeight});
    const WindowRect& home = displays[primary >= 0 && primary < static_cast<int>(displays.size()) ? primary : 0];
    if (!kept) return Fit(home);
    for (const WindowRect& area : displays) {
        if (!TitleBarOn(*kept, area)) continue;
        WindowRect place = *kept;
        // A display that became smaller: the kept size, no larger than it.
        place.w = std::clamp(place.w, kMinWidth, std::max(kMinWidth, area.w));
        place.h = std::clamp(place.h, kMinHeight, std::max(kMinHeight, area.h - kTitleBar - kBottomGap));
        place.x = std::clamp(place.x, area.x, std::max(area.x, area.x + area.w - place.w));
        place.y = std::clamp(place.y, area.y + kTitleBar, std::max(area.y + kTitleBar, area.y + area.h - kBottomGap - place.h));
        return place;
    }
    return Fit(home);
}

std::optional<WindowRect> Load(PrefStore& prefs) {
    for (const char* key : {kKeyX, kKeyY, kKeyW, kKeyH})
        if (!prefs.Has(key)) return std::nullopt;
    WindowRect place{prefs.GetInt(kKeyX, 0), prefs.GetInt(kKeyY, 0), prefs.GetInt(kKeyW, 0), prefs.GetInt(kKeyH, 0)};
    // Sizes beyond any screen are not a window's; such values are ignored.
    constexpr int kLimit = 100000;
    if (place.w < kMinWidth || place.h < kMinHeight || place.w > kLimit || place.h > kLimit || place.x < -kLimit ||
        place.x > kLimit || place.y < -kLimit || place.y > kLimit)
        return std::nullopt;
    return place;
}

void Store(PrefStore& prefs, const WindowRect& place) {
    prefs.SetInt(kKeyX, place.x);
    prefs.SetInt(kKeyY, place.y);
    prefs.SetInt(kKeyW, place.w);
    prefs.SetInt(kKeyH, place.h);
}

}  // namespace window_place
