// SPDX-License-Identifier: MIT
#pragma once

// A figure's walk: a fixed number of equal steps, a pause apart. The first
// step comes at once; the walk ends one pause after the last step.
class FigureWalk {
public:
    // Starts a walk of `steps` steps; the caller takes the first one itself.
    void Start(float dx, float dy, int steps, float pause);
    // Advances by frame time; adds this frame's displacement (if any) to x, y.
    void Update(float dt, float& x, float& y);
    bool Running() const { return running_; }
    float StepX() const { return dx_; }
    float StepY() const { return dy_; }

private:
    // A step due within this of the frame's time is not put off to the next frame.
    static constexpr double kSlack = 1e-4;
    float dx_ = 0, dy_ = 0, pause_ = 0;
    double waitLeft_ = 0;
    int stepsLeft_ = 0;
    bool running_ = false;
};
