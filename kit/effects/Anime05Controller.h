// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "kit/effects/Animator.h"
#include "kit/effects/Effect.h"
#include "kit/effects/FigureWalk.h"
#include "platform/Widget.h"

// The pacing figure: walks sideways half a unit every 2 s, four walks left,
// eight right and four left, so it comes back to where it started every
// sixteen walks. Positions in figure units, `unit` canvas units each; with a
// pose sprite the picture shows the pose of its direction (base + 1 or 2).
class Anime05Controller final : public Effect {
public:
    static constexpr float kNormalWait = 2.0f;
    static constexpr float kStep = 0.05f;
    static constexpr int kSteps = 10;
    static constexpr float kStepPause = 0.02f;
    static constexpr int kLeft = 2, kRight = 1;  // "anime05_direction"

    explicit Anime05Controller(Widget& figure, float unit = 100.0f, std::string poseSprite = "");

    void Update(float dt) override;
    void SetHarvestMode(bool on);
    void ModeSwitch();

    Animator animetor;
    float moveTime = 1.0f;
    float posX = 0.0f;
    bool moveFlg = false;
    int posCnt = 0;

private:
    void StartMove();
    void Place();
    Widget& figure_;
    float unit_;
    bool harvestMode_ = false;
    FigureWalk walk_;
};
