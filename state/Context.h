// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "platform/SceneManager.h"
#include "state/DataStorage.h"

// What every screen gets: the game state and the platform services.
struct Context {
    DataStorage& data;
    SaveStore& save;
    PrefStore& prefs;
    Random& random;
    Clock& clock;
    Audio& audio;
    Device& device;
    SceneManager& scenes;
    InputState& input;
};
