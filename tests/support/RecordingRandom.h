// SPDX-License-Identifier: MIT
#pragma once
#include <utility>
#include <vector>

#include "platform/Random.h"

// Passes every draw on to another source (usually a scripted one) and keeps
// the integer ranges asked for, so a test sees the bounds a rule draws from
// and not only the values it was handed.
class RecordingRandom final : public Random {
public:
    explicit RecordingRandom(Random& inner) : inner_(inner) {}
    int Int(int lo, int hi) override {
        ranges.emplace_back(lo, hi);
        return inner_.Int(lo, hi);
    }
    float Real(float lo, float hi) override { return inner_.Real(lo, hi); }

    std::vector<std::pair<int, int>> ranges;

private:
    Random& inner_;
};
