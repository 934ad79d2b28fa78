// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "platform/Widget.h"

// The leaves drifting over the field during a harvest: a handful of small
// green leaves falling and swaying, each starting again at the top.
class LeafPar {
public:
    static constexpr int kLeaves = 14;
    // Builds the hidden panel "LeafPar" over `field`.
    void Build(Widget& field);
    void Show(bool on);
    void Update(float dt);
    Widget& Panel() { return *panel_; }

private:
    struct Leaf {
        Widget* w;
        float x, y, speed, phase;
    };
    Widget* panel_ = nullptr;
    std::vector<Leaf> leaves_;
    float time_ = 0;
};
