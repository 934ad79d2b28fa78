// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Audio.h"
#include "platform/SceneManager.h"

// The shop music: started by the shop hub, kept while the player moves from
// the hub into a shop, stopped when the shell destroys it on any other
// screen change.
class ShopSound final : public Survivor {
public:
    static constexpr const char* kName = "ShopSound";
    static constexpr const char* kTrack = "shop";

    ShopSound(Audio& audio, float volume) : audio_(audio) { audio_.PlayMusic(kTrack, volume); }
    ~ShopSound() override {
        if (audio_.CurrentMusic() == kTrack) audio_.StopMusic();
    }

private:
    Audio& audio_;
};
