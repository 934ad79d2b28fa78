#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The game's own little synthesiser: every effect and every music loop is
// made from oscillators and noise here, so no recorded sample ships.
// Output: interleaved 16-bit stereo at `rate` samples per second.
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

private:
    int rate_;
};
