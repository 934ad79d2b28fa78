#pragma once
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <string>
#include <vector>

#include "app/sdl/ToneSynth.h"
#include "platform/Audio.h"

// Music and effects through SDL_mixer, all made by ToneSynth: an effect the
// first time it is played, a music loop on a worker thread the first time it
// is asked for (a loop takes tens of milliseconds to make, which no frame
// waits for). Until the loop is made, a short silence loops on the music
// channel in its place, so pausing, volume and stopping act as on the tune;
// the tune then takes over where the game left it. Without an audio device
// it stays silent but keeps track of what would play.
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
    // Waits until every music loop asked for so far is made (tests, benchmarks).
    void FinishTunes();
    // The chunk on the music channel: a tune, the stand-in silence or null.
    const Mix_Chunk* MusicChunk() const;
    bool MusicIsStandIn() const;

private:
    struct Clip {
        std::vector<std::int16_t> pcm;
        std::unique_ptr<Mix_Chunk> chunk;
    };
    static Clip MakeClip(std::vector<std::int16_t> pcm);
    Mix_Chunk* Effect(int key);
    void MakeTune(int key);  // on a worker thread

    bool open_ = false;
    int rate_ = 44100;
    std::string music_;
    bool musicPaused_ = false;
    std::map<int, Clip> effects_;
    // The music state the worker threads share with the game's thread.
    mutable std::mutex mutex_;
    std::map<int, Clip> tunes_;
    std::set<int> making_;
    int wantedTune_ = -1;
    Clip silence_;
    std::vector<std::thread> workers_;
};
