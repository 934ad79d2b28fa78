// SPDX-License-Identifier: MIT
#pragma once
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/sdl/ToneSynth.h"
#include "platform/Audio.h"

// Music and effects through SDL_mixer, all made by ToneSynth: an effect the
// first time it is played, music as it plays. A short silence loops on the
// music channel, so pausing, volume and stopping are the channel's own, and a
// channel effect writes the tune's next slice over it from a TuneStream each
// time the mixer asks (SDL's audio thread, or the page's main loop in a
// browser). Without an audio device it stays silent but keeps track of what
// would play.
class SdlAudio final : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void PlayMusic(const std::string& track, float volume) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void SetMusicVolume(float volume) override;
    void PlaySound(const std::string& sound, float volume) override;
    std::string CurrentMusic() const override { return music_; }

    bool HasDevice() const { return open_; }
    // The app goes to the background and back: everything holds, then goes on
    // as it was (music the game paused itself stays paused).
    void Suspend();
    void Wake();
    // The live instance, if any (the front end suspends it on focus loss).
    static SdlAudio* Active();
    // Waits until a device closed by a destroyed SdlAudio has finished closing
    // (before SDL quits).
    static void WaitForClose();
    // The tune now on the music channel, or null when the music is stopped.
    const TuneStream* Tune() const;
    // Renders the next frames of the music channel's tune as the mixer would
    // (tests: what the channel effect writes).
    void FillMusic(std::int16_t* out, std::size_t frames);

private:
    struct Clip {
        std::vector<std::int16_t> pcm;
        std::unique_ptr<Mix_Chunk> chunk;
    };
    static Clip MakeClip(std::vector<std::int16_t> pcm);
    Mix_Chunk* Effect(int key);
    static void MusicEffect(int channel, void* stream, int len, void* self);

    bool open_ = false;
    int rate_ = 44100;
    std::string music_;
    bool musicPaused_ = false;
    std::map<int, Clip> effects_;
    Clip silence_;
    // Shared with the mixer's callback.
    mutable std::mutex mutex_;
    std::unique_ptr<TuneStream> tune_;
    int tuneKey_ = -1;
    std::map<int, float> peaks_;  // loudness of every tune measured so far
};
