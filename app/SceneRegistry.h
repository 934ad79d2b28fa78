// SPDX-License-Identifier: MIT
#pragma once
#include "kit/Scenes.h"
#include "state/Context.h"

// Every scene of the game, registered by its name.
void RegisterScenes(Context& ctx);
// The first scene.
inline constexpr const char* kTitleScene = scenes::kTitle;
