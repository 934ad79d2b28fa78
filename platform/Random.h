// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <string>

// Source of random numbers. Int includes both ends; Real lies in [lo, hi].
class Random {
public:
    virtual ~Random() = default;
    virtual int Int(int lo, int hi) = 0;
    virtual float Real(float lo, float hi) = 0;
};

// The same seed gives the same game on every compiler and library: the engine's
// sequence is fixed by the C++ standard, and the mapping of its outputs onto a
// range is the game's own (the standard distributions differ between libraries).
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    int Int(int lo, int hi) override;
    float Real(float lo, float hi) override;

private:
    std::uint32_t Below(std::uint64_t bound);
    std::mt19937_64 engine_;
};

// Replays queued values so a test can script every draw of a rule. A draw with
// nothing queued, or a queued value outside the asked range, throws: an
// unexpected draw is a test failure, never a silent default.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom& Ints(std::initializer_list<int> values);
    ScriptedRandom& Reals(std::initializer_list<float> values);
    int Int(int lo, int hi) override;
    float Real(float lo, float hi) override;
    bool Empty() const { return queue_.empty(); }
    std::size_t Left() const { return queue_.size(); }

private:
    struct Draw {
        bool isReal;
        double value;
    };
    std::deque<Draw> queue_;
};
