// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The game's own little synthesiser: every effect and every music loop is
// made from oscillators and noise here, so no recorded sample ships.
// Output: interleaved 16-bit stereo at `rate` samples per second.
struct ToneScore;

class ToneSynth {
public:
    explicit ToneSynth(int rate) : rate_(rate) {}

    // The effect kinds and music styles the game asks for.
    enum class Effect { Click, Move, Title, Coins, Hire, LevelUp, Success, Failure, Notice, Digging, Harvest, Anvil };
    enum class Tune { Title, Home, Quest, Bar, Shop, Forest, Harvest, Mine, DayEnd, Story, Boss, Finale };

    // Names chosen by the screens, matched by what they contain; anything
    // unknown is a click (effects) or the home tune (music).
    static Effect EffectFor(const std::string& name);
    static Tune TuneFor(const std::string& name);

    std::vector<std::int16_t> MakeEffect(Effect e) const;
    std::vector<std::int16_t> MakeTune(Tune t) const;
    int Rate() const { return rate_; }
    // The tune written out as voices, rendered by TuneStream.
    ToneScore TuneScore(Tune t) const;

private:
    int rate_;
};

// A music loop made as it plays: each Fill renders only the next frames, in
// slices of at most kSliceFrames, and wraps to the start seamlessly. The loop
// is scaled by its loudest sample, so a tune whose peak is not known yet is
// first measured, kMeasureAhead times faster than it plays, while silence
// fills in for it; Peak() then lets the next stream of that tune start at once.
class TuneStream {
public:
    static constexpr std::size_t kSliceFrames = 1024;
    static constexpr std::size_t kMeasureAhead = 32;

    TuneStream(int rate, ToneSynth::Tune tune, float knownPeak = -1);
    ~TuneStream();
    TuneStream(TuneStream&&) noexcept;
    TuneStream& operator=(TuneStream&&) noexcept;

    // The next `frames` stereo frames (interleaved 16-bit) into `out`.
    void Fill(std::int16_t* out, std::size_t frames);
    // Finishes measuring now (tests and tools; the game lets Fill do it).
    void Measure();
    bool Measured() const;
    float Peak() const;
    std::size_t LoopFrames() const;
    // Memory this stream holds: score, sounding voices and the slice buffer.
    std::size_t HeldBytes() const;
    // One whole loop at once, as ToneSynth::MakeTune gives it.
    std::vector<std::int16_t> Whole();

private:
    struct State;
    std::unique_ptr<State> s_;
};
