// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <utility>

#include "kit/StandardScreen.h"

// A screen in the usual frame of its place (PlaceFrame): its scene named
// once, its background (tinted for a darker room), its title from the
// game's place names.
class PlaceScreen : public StandardScreen {
public:
    PlaceScreen(Context& ctx, const std::string& sceneName, std::string background, Color tint = colors::White)
        : StandardScreen(ctx, sceneName, Tinted(PlaceFrame(sceneName, std::move(background)), tint)) {}

private:
    static FrameSpec Tinted(FrameSpec frame, Color tint) {
        frame.backgroundTint = tint;
        return frame;
    }
};
