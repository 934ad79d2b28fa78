#include "app/sdl/SdlAudio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kMusicChannel = 0;  // reserved: one looping track at a time
SdlAudio* gActive = nullptr;

int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

// ALSA reports every failed step of opening a missing card on stderr (eight
// lines on a machine without sound) before SDL gives up; the game says it
// once, in its own words. SDL loads the library itself, so its error handler
// is reached the same way, and nothing changes where there is no ALSA.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return;
    auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreAlsaError);
}
}  // namespace

SdlAudio::SdlAudio() {
    gActive = this;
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
    Mix_AllocateChannels(16);
    Mix_ReserveChannels(1);
}

SdlAudio::~SdlAudio() {
    if (gActive == this) gActive = nullptr;
    if (open_) {
        Mix_HaltChannel(-1);
        effects_.clear();
        tunes_.clear();
        Mix_CloseAudio();
    }
}

SdlAudio* SdlAudio::Active() { return gActive; }

Mix_Chunk* SdlAudio::Chunk(std::map<int, Clip>& cache, int key, bool music) {
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.chunk.get();
    ToneSynth synth(rate_);
    Clip clip;
    clip.pcm = music ? synth.MakeTune(static_cast<ToneSynth::Tune>(key)) : synth.MakeEffect(static_cast<ToneSynth::Effect>(key));
    clip.chunk = std::make_unique<Mix_Chunk>();
    clip.chunk->allocated = 0;  // the samples belong to `pcm`
    clip.chunk->abuf = reinterpret_cast<Uint8*>(clip.pcm.data());
    clip.chunk->alen = static_cast<Uint32>(clip.pcm.size() * sizeof(std::int16_t));
    clip.chunk->volume = MIX_MAX_VOLUME;
    Mix_Chunk* chunk = clip.chunk.get();
    cache.emplace(key, std::move(clip));
    return chunk;
}

void SdlAudio::PlayMusic(const std::string& track, float volume) {
    bool same = track == music_ && !musicPaused_;
    music_ = track;
    musicPaused_ = false;
    if (!open_) return;
    Mix_Volume(kMusicChannel, MixVolume(volume));
    if (same && Mix_Playing(kMusicChannel)) return;  // already playing: carry on without a restart
    Mix_Chunk* c = Chunk(tunes_, static_cast<int>(ToneSynth::TuneFor(track)), true);
    Mix_PlayChannel(kMusicChannel, c, -1);
}

void SdlAudio::StopMusic() {
    music_.clear();
    musicPaused_ = false;
    if (open_) Mix_HaltChannel(kMusicChannel);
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
    Mix_Chunk* c = Chunk(effects_, static_cast<int>(ToneSynth::EffectFor(sound)), false);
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
