#pragma once
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/sdl/ToneSynth.h"
#include "platform/Audio.h"

// Music and effects through SDL_mixer, all made by ToneSynth: effects when
// the device opens, each music loop the first time it is played. Without an
// audio device it stays silent but keeps track of what would play.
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

private:
    struct Clip {
        std::vector<std::int16_t> pcm;
        std::unique_ptr<Mix_Chunk> chunk;
    };
    Mix_Chunk* Chunk(std::map<int, Clip>& cache, int key, bool music);

    bool open_ = false;
    int rate_ = 44100;
    std::string music_;
    bool musicPaused_ = false;
    std::map<int, Clip> effects_, tunes_;
};
