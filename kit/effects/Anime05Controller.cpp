// SPDX-License-Identifier: MIT
#include "kit/effects/Anime05Controller.h"

#include <cmath>
#include <utility>

Anime05Controller::Anime05Controller(Widget& figure, float unit, std::string poseSprite)
    : animetor(&figure, std::move(poseSprite)), figure_(figure), unit_(unit) {
    Place();
}

// Sets x alone, leaving the figure's vertical offset as it was.
void Anime05Controller::Place() { figure_.localOffset.x = posX * unit_; }

void Anime05Controller::SetHarvestMode(bool on) {
    harvestMode_ = on;
    ModeSwitch();
}

void Anime05Controller::ModeSwitch() { moveTime = harvestMode_ ? 0.0f : kNormalWait; }

void Anime05Controller::StartMove() {
    moveFlg = true;
    ++posCnt;
    posX = std::round(posX * 10.0f) / 10.0f;
    // Counted from 1: walks 1 to 4 go left, 5 to 12 right, 13 to 16 left, so x runs 0, -2, 2, 0.
    const bool right = posCnt >= 5 && posCnt <= 12;
    moveTime = kNormalWait;
    animetor.SetInteger("anime05_direction", right ? kRight : kLeft);
    const float dx = right ? kStep : -kStep;
    // Reset after the direction is chosen, so walk 16 still goes left.
    if (posCnt >= 16) posCnt = 0;
    walk_.Start(dx, 0, kSteps, kStepPause);
    posX += dx;
    Place();
}

void Anime05Controller::Update(float dt) {
    moveTime -= dt;
    if (!moveFlg) {
        if (moveTime <= 0) StartMove();
        return;
    }
    // Stands in for the vertical position that walk_ expects; its result is dropped.
    float y = 0;
    walk_.Update(dt, posX, y);
    Place();
    if (!walk_.Running()) moveFlg = false;
}
