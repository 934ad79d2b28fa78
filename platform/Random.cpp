/*
 * Draws numbers either from a seeded engine or from a queue filled beforehand. Scripted ints and
 * reals share one queue, so the order of the Ints and Reals calls is the order in which the draws
 * must ask for them.
 */
#include "platform/Random.h"

#include <stdexcept>

int SeededRandom::Int(int lo, int hi) {
    // The distribution requires lo <= hi, so a reversed range gives lo without touching the
    // engine.
    if (hi < lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

float SeededRandom::Real(float lo, float hi) {
    if (hi <= lo) return lo;
    float v = std::uniform_real_distribution<float>(lo, hi)(engine_);
    // Rounding to float can push a result to the edge of the range; the clamp keeps it within [lo,
    // hi].
    return v > hi ? hi : v;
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
    if (queue_.empty())
        throw std::logic_error("unexpected Int(" + std::to_string(lo) + ", " + std::to_string(hi) + ") draw");
    Draw d = queue_.front();
    // The value leaves the queue before it is checked, so a draw that throws over its kind or
    // range has still used it up.
    queue_.pop_front();
    if (d.isReal) throw std::logic_error("scripted a Real where Int(" + std::to_string(lo) + ", " + std::to_string(hi) + ") was drawn");
    int v = static_cast<int>(d.value);
    if (v < lo || v > hi)
        throw std::logic_error("scripted " + std::to_string(v) + " outside Int(" + std::to_string(lo) + ", " + std::to_string(hi) + ")");
    return v;
}

float ScriptedRandom::Real(float lo, float hi) {
    if (queue_.empty())
        throw std::logic_error("unexpected Real(" + std::to_string(lo) + ", " + std::to_string(hi) + ") draw");
    Draw d = queue_.front();
    queue_.pop_front();
    if (!d.isReal) throw std::logic_error("scripted an Int where Real(" + std::to_string(lo) + ", " + std::to_string(hi) + ") was drawn");
    float v = static_cast<float>(d.value);
    if (v < lo || v > hi)
        throw std::logic_error("scripted " + std::to_string(v) + " outside Real(" + std::to_string(lo) + ", " + std::to_string(hi) + ")");
    return v;
}
