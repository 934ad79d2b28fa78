// SPDX-License-Identifier: MIT
#include "app/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <dlfcn.h>

namespace {
constexpr int kMusicChannel = 0;  // reserved: one looping track at a time
SdlAudio* gActive = nullptr;

int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

// ALSA reports every failed step of opening a missing card on stderr (eight
// lines on a machine without sound) before SDL gives up; the game says it
// once, in its own words. SDL loads the library itself, so its error handler
// is reached the same way, and nothing changes where there is no ALSA.
// Closing the device waits for SDL's audio thread to wind down (some fifty
// milliseconds here, and ALSA drains its buffers too). It runs aside, so a
// quitting game's window goes at once; the next audio device and SDL's own
// quit wait for it.
struct DeviceCloser {
    std::thread thread;
    void Wait() {
        if (thread.joinable()) thread.join();
    }
    ~DeviceCloser() { Wait(); }
};
DeviceCloser& Closer() {
    static DeviceCloser closer;
    return closer;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
#ifdef __EMSCRIPTEN__
    return;  // no ALSA in a browser, and no dynamic loading to look for it
#endif
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return;
    auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreAlsaError);
}
}  // namespace

SdlAudio::SdlAudio() {
    gActive = this;
    Closer().Wait();
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "pigtail: no audio (%s); playing silently\n", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "pigtail: no audio device (%s); playing silently\n", Mix_GetError());
        return;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels) || format != AUDIO_S16SYS || channels != 2) {
        std::fprintf(stderr, "pigtail: unexpected audio format; playing silently\n");
        Mix_CloseAudio();
        return;
    }
    rate_ = freq;
    open_ = true;
    // SDL_mixer marks a paused channel with the tick count, so a pause in
    // SDL's very first millisecond would not hold: let that millisecond pass.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    silence_ = MakeClip(std::vector<std::int16_t>(static_cast<std::size_t>(rate_ / 10) * 2, 0));
    Mix_AllocateChannels(16);
    Mix_ReserveChannels(1);
}

SdlAudio::~SdlAudio() {
    if (gActive == this) gActive = nullptr;
    if (open_) {
        Mix_HaltChannel(-1);
        effects_.clear();
        Closer().Wait();
#ifdef __EMSCRIPTEN__
        Mix_CloseAudio();  // the page has no threads; the browser closes at once
#else
        Closer().thread = std::thread([] { Mix_CloseAudio(); });
#endif
    }
}

void SdlAudio::WaitForClose() { Closer().Wait(); }

SdlAudio* SdlAudio::Active() { return gActive; }

SdlAudio::Clip SdlAudio::MakeClip(std::vector<std::int16_t> pcm) {
    Clip clip;
    clip.pcm = std::move(pcm);
    clip.chunk = std::make_unique<Mix_Chunk>();
    clip.chunk->allocated = 0;  // the samples belong to `pcm`
    clip.chunk->abuf = reinterpret_cast<Uint8*>(clip.pcm.data());
    clip.chunk->alen = static_cast<Uint32>(clip.pcm.size() * sizeof(std::int16_t));
    clip.chunk->volume = MIX_MAX_VOLUME;
    return clip;
}

Mix_Chunk* SdlAudio::Effect(int key) {
    auto it = effects_.find(key);
    if (it == effects_.end())
        it = effects_.emplace(key, MakeClip(ToneSynth(rate_).MakeEffect(static_cast<ToneSynth::Effect>(key)))).first;
    return it->second.chunk.get();
}

void SdlAudio::FillMusic(std::int16_t* out, std::size_t frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!tune_) {
        std::fill(out, out + frames * 2, std::int16_t{0});
        return;
    }
    bool wasMeasured = tune_->Measured();
    tune_->Fill(out, frames);
    if (!wasMeasured && tune_->Measured()) peaks_[tuneKey_] = tune_->Peak();
}

void SdlAudio::MusicEffect(int, void* stream, int len, void* self) {
    static_cast<SdlAudio*>(self)->FillMusic(static_cast<std::int16_t*>(stream),
                                            static_cast<std::size_t>(len) / (2 * sizeof(std::int16_t)));
}

const TuneStream* SdlAudio::Tune() const {
    if (!open_ || !Mix_Playing(kMusicChannel)) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    return tune_.get();
}

void SdlAudio::PlayMusic(const std::string& track, float volume) {
    bool same = track == music_ && !musicPaused_;
    music_ = track;
    musicPaused_ = false;
    if (!open_) return;
    Mix_Volume(kMusicChannel, MixVolume(volume));
    if (same && Mix_Playing(kMusicChannel)) return;  // already playing: carry on without a restart
    // Restarting the channel drops its effect (under the mixer's lock), so
    // the mixer is done with the old tune before it is replaced. The lock on
    // the tune is never held while calling the mixer, which holds its own
    // lock while it calls back.
    Mix_PlayChannel(kMusicChannel, silence_.chunk.get(), -1);
    int key = static_cast<int>(ToneSynth::TuneFor(track));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto known = peaks_.find(key);
        tune_ =
            std::make_unique<TuneStream>(rate_, static_cast<ToneSynth::Tune>(key), known == peaks_.end() ? -1.f : known->second);
        tuneKey_ = key;
    }
    Mix_RegisterEffect(kMusicChannel, MusicEffect, nullptr, this);
}

void SdlAudio::StopMusic() {
    music_.clear();
    musicPaused_ = false;
    if (!open_) return;
    Mix_HaltChannel(kMusicChannel);  // outside the lock, as in PlayMusic
    std::lock_guard<std::mutex> lock(mutex_);
    tune_.reset();
}

void SdlAudio::PauseMusic() {
    musicPaused_ = true;
    if (open_) Mix_Pause(kMusicChannel);
}

void SdlAudio::ResumeMusic() {
    musicPaused_ = false;
    if (open_) Mix_Resume(kMusicChannel);
}

void SdlAudio::SetMusicVolume(float volume) {
    if (open_) Mix_Volume(kMusicChannel, MixVolume(volume));
}

void SdlAudio::PlaySound(const std::string& sound, float volume) {
    if (!open_ || volume <= 0) return;
    Mix_Chunk* c = Effect(static_cast<int>(ToneSynth::EffectFor(sound)));
    int ch = Mix_PlayChannel(-1, c, 0);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void SdlAudio::Suspend() {
    if (open_) Mix_Pause(-1);
}

void SdlAudio::Wake() {
    if (!open_) return;
    Mix_Resume(-1);
    if (musicPaused_) Mix_Pause(kMusicChannel);
}
