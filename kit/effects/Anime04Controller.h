// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "kit/effects/Animator.h"
#include "kit/effects/Effect.h"
#include "kit/effects/FigureWalk.h"
#include "platform/Random.h"
#include "platform/Widget.h"

// The wandering figure of the forest: every 4 s (at once, one walk after the
// other, in harvest mode) it walks half a unit in a random direction, staying
// inside x -2.5..2.5 and y -1.2..2.3. Positions are in figure units, drawn as
// `unit` canvas units each on the figure's localOffset. With a pose sprite
// ("Forest/anime04_") the picture shows the pose of its direction
// ("Forest/anime04_2" walking left).
class Anime04Controller final : public Effect {
public:
    static constexpr float kNormalWait = 4.0f;
    static constexpr float kStep = 0.05f;
    static constexpr int kSteps = 10;
    static constexpr float kStepPause = 0.02f;

    Anime04Controller(Widget& figure, Random& random, float unit = 100.0f, std::string poseSprite = "");

    void Update(float dt) override;
    // The forest switches harvest mode on and off.
    void SetHarvestMode(bool on);
    // moveTime 0 while in harvest mode, else the normal wait.
    void ModeSwitch();
    bool HarvestMode() const { return harvestMode_; }

    Animator animetor;
    float moveTime = 2.0f;
    float posX = 0.0f, posY = 0.3f;
    bool moveFlg = false;

private:
    void StartMove();
    void Place();
    bool Allowed(int direction) const;
    Widget& figure_;
    Random& random_;
    float unit_;
    bool harvestMode_ = false;
    FigureWalk walk_;
};
