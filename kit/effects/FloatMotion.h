// SPDX-License-Identifier: MIT
#pragma once
#include "kit/effects/Effect.h"
#include "platform/Widget.h"

// The rise (or sink) of a pop-up: steps that shrink by a fixed amount, a
// pause between steps, then a wait and the widget is removed from its parent.
// The floating amount, the forest's pop-up food and the mine's harvested
// items all move this way, each with its own numbers.
struct FloatMotionParams {
    float firstStep;  // canvas units
    float decrease;   // each later step is this much smaller
    int steps;
    float pause;        // seconds between steps
    float removeAfter;  // seconds after the last step
};

class FloatMotion final : public Effect {
public:
    static constexpr FloatMotionParams kAmount{2.2f, 0.1f, 20, 0.01f, 0.7f};
    static constexpr FloatMotionParams kForestFood{3.0f, 0.15f, 20, 0.01f, 0.7f};
    static constexpr FloatMotionParams kMineItem{3.0f, 0.15f, 20, 0.01f, 0.7f};

    // direction +1 rises, -1 sinks. The first step is taken at once.
    FloatMotion(Widget& widget, FloatMotionParams params, int direction);
    void Update(float dt) override;
    bool Finished() const override { return widget_ == nullptr; }
    // Total travel of a motion: the sum of its steps.
    static float Travel(const FloatMotionParams& p);

private:
    void Step();
    Widget* widget_;
    FloatMotionParams params_;
    float direction_;
    // A step due within this of the frame's time is not put off to the next frame.
    static constexpr double kSlack = 1e-4;
    int stepsDone_ = 0;
    double waitLeft_ = 0;
};
