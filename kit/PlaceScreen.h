#pragma once
#include <string>
#include <utility>

#include "kit/StandardScreen.h"

// A screen in the usual frame of its place (PlaceFrame): its scene named
// once, its background, its title from the game's place names.
class PlaceScreen : public StandardScreen {
public:
    PlaceScreen(Context& ctx, const std::string& sceneName, std::string background)
        : StandardScreen(ctx, sceneName, PlaceFrame(sceneName, std::move(background))) {}
};
