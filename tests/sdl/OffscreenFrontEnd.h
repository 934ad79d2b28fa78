// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/sdl/FrontEnd.h"
#include "tests/sdl/SampleScreen.h"

// The desktop front end on SDL's offscreen driver with the game's pictures,
// as every front-end test opens it; null with `error` set when it cannot open.
inline std::unique_ptr<FrontEnd> OpenOffscreenFrontEnd(std::string& error) {
    FrontEndOptions o;
    o.offscreen = true;
    o.assetDir = PIGTAIL_ASSET_DIR;
    return FrontEnd::Create(o, error);
}

// A game in memory showing the English sample screen with `rows` rows.
inline std::unique_ptr<Game> SampleGame(int rows) {
    auto game = std::make_unique<Game>(MemoryServices("English"));
    game->Scenes().Register("SampleForm", [rows] { return std::make_unique<SampleScreen>(false, rows); });
    game->Scenes().Load("SampleForm");
    game->Scenes().ApplyPendingLoad();
    return game;
}
