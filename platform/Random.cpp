// SPDX-License-Identifier: MIT
#include "platform/Random.h"

#include <stdexcept>

// A uniform value in [0, bound) for 1 <= bound <= 2^32, by multiply-and-reject on
// the top 32 bits of each output: no bias, and nothing left to the library.
std::uint32_t SeededRandom::Below(std::uint64_t bound) {
    const std::uint64_t threshold = ((std::uint64_t{1} << 32) - bound) % bound;
    for (;;) {
        const std::uint64_t product = (engine_() >> 32) * bound;
        if ((product & 0xffffffffu) >= threshold) return static_cast<std::uint32_t>(product >> 32);
    }
}

int SeededRandom::Int(int lo, int hi) {
    if (hi < lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    return static_cast<int>(static_cast<std::int64_t>(lo) + Below(span));
}

float SeededRandom::Real(float lo, float hi) {
    if (hi <= lo) return lo;
    // 24 bits fill a float's mantissa exactly, so every step of [0, 1) is reachable.
    const double unit = static_cast<double>(engine_() >> 40) / static_cast<double>(1u << 24);
    const float v = static_cast<float>(lo + (static_cast<double>(hi) - lo) * unit);
    return v > hi ? hi : (v < lo ? lo : v);
}

ScriptedRandom& ScriptedRandom::Ints(std::initializer_list<int> values) {
    for (int v : values) queue_.push_back({false, static_cast<double>(v)});
    return *this;
}

ScriptedRandom& ScriptedRandom::Reals(std::initializer_list<float> values) {
    for (float v : values) queue_.push_back({true, v});
    return *this;
}

int ScriptedRandom::Int(int lo, int hi) {
    if (queue_.empty()) throw std::logic_error("unexpected Int(" + std::to_string(lo) + ", " + std::to_string(hi) + ") draw");
    Draw d = queue_.front();
    queue_.pop_front();
    if (d.isReal)
        throw std::logic_error("scripted a Real where Int(" + std::to_string(lo) + ", " + std::to_string(hi) + ") was drawn");
    int v = static_cast<int>(d.value);
    if (v < lo || v > hi)
        throw std::logic_error("scripted " + std::to_string(v) + " outside Int(" + std::to_string(lo) + ", " +
                               std::to_string(hi) + ")");
    return v;
}

float ScriptedRandom::Real(float lo, float hi) {
    if (queue_.empty()) throw std::logic_error("unexpected Real(" + std::to_string(lo) + ", " + std::to_string(hi) + ") draw");
    Draw d = queue_.front();
    queue_.pop_front();
    if (!d.isReal)
        throw std::logic_error("scripted an Int where Real(" + std::to_string(lo) + ", " + std::to_string(hi) + ") was drawn");
    float v = static_cast<float>(d.value);
    if (v < lo || v > hi)
        throw std::logic_error("scripted " + std::to_string(v) + " outside Real(" + std::to_string(lo) + ", " +
                               std::to_string(hi) + ")");
    return v;
}
