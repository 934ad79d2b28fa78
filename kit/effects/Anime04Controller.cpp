// SPDX-License-Identifier: MIT
#include "kit/effects/Anime04Controller.h"

#include <cmath>
#include <string>
#include <utility>

namespace {
float RoundToTenth(float v) { return std::round(v * 10.0f) / 10.0f; }
}  // namespace

Anime04Controller::Anime04Controller(Widget& figure, Random& random, float unit, std::string poseSprite)
    : animetor(&figure, std::move(poseSprite)), figure_(figure), random_(random), unit_(unit) {
    Place();
}

void Anime04Controller::Place() { figure_.localOffset = {posX * unit_, posY * unit_}; }

void Anime04Controller::SetHarvestMode(bool on) {
    harvestMode_ = on;
    ModeSwitch();
}

// Switching harvest mode on ends the current wait, but a walk under way finishes first.
void Anime04Controller::ModeSwitch() { moveTime = harvestMode_ ? 0.0f : kNormalWait; }

// 0 down, 1 right, 2 left, 3 up; never past the edge of the clearing.
bool Anime04Controller::Allowed(int direction) const {
    // From x 0 and y 0.3, half-unit walks land exactly on these limits, and the strict comparisons
    // then refuse another walk outward.
    switch (direction) {
        case 0: return posY > -1.2f;
        case 1: return posX < 2.5f;
        case 2: return posX > -2.5f;
        case 3: return posY < 2.3f;
    }
    return false;
}

void Anime04Controller::StartMove() {
    moveFlg = true;
    posX = RoundToTenth(posX);
    posY = RoundToTenth(posY);
    int direction = random_.Int(0, 3);
    while (!Allowed(direction)) direction = random_.Int(0, 3);
    moveTime = harvestMode_ ? 0.0f : kNormalWait;
    // A kept name: the figure turns every step, and a new key each time would allocate.
    static const std::string kDirection = "anime04_direction";
    animetor.SetInteger(kDirection, direction);
    static constexpr float kDx[] = {0, kStep, -kStep, 0};
    static constexpr float kDy[] = {-kStep, 0, 0, kStep};
    walk_.Start(kDx[direction], kDy[direction], kSteps, kStepPause);
    posX += kDx[direction];
    posY += kDy[direction];
    Place();
}

void Anime04Controller::Update(float dt) {
    moveTime -= dt;
    if (!moveFlg) {
        if (moveTime <= 0) StartMove();
        return;
    }
    walk_.Update(dt, posX, posY);
    Place();
    if (!walk_.Running()) moveFlg = false;
}
