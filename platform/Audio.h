// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

// Music (one looping track at a time) and one-shot sounds, by name.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void PlayMusic(const std::string& track, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PlaySound(const std::string& sound, float volume) = 0;
    virtual std::string CurrentMusic() const = 0;
};

// Keeps a record of what was asked, so tests can check music and sounds.
class RecordingAudio final : public Audio {
public:
    void PlayMusic(const std::string& track, float volume) override {
        music_ = track;
        volume_ = volume;
        log.push_back("music:" + track);
    }
    void StopMusic() override {
        if (!music_.empty()) log.push_back("stop:" + music_);
        music_.clear();
    }
    void PauseMusic() override { log.push_back("pause"); }
    void ResumeMusic() override { log.push_back("resume"); }
    void SetMusicVolume(float v) override { volume_ = v; }
    void PlaySound(const std::string& sound, float) override { log.push_back("sound:" + sound); }
    std::string CurrentMusic() const override { return music_; }
    float MusicVolume() const { return volume_; }
    std::vector<std::string> log;

private:
    std::string music_;
    float volume_ = 1;
};
