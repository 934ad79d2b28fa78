/*
 * Counts down the pop-up, button and harvest timers and returns what came due as a Step, leaving
 * widgets to the caller. Open resets a visit before the first Update. Two food totals build up
 * until TakeUntapped returns their difference and clears them.
 */
#include "production/forest/ForestField.h"

#include <algorithm>

void ForestField::Open(float storedHarvestCountdown) {
    PopFoodMax = kNormalMax;
    FoodMaxTime = kNormalInterval;
    FoodTime = kFirstPopUp;
    PopFoodCnt1 = PopFoodCnt2 = 0;
    HarvestTime = 0;
    harvestCountdown_ = storedHarvestCountdown < 0 ? 1.0f : storedHarvestCountdown;
    countdownRunning_ = true;
}

ForestField::Step ForestField::Update(float dt, int onField) {
    Step step;
    // On a full field the timer stands still and goes on from there once a place is free. One call
    // yields at most one pop-up, however large dt is.
    if (onField < PopFoodMax) {
        FoodTime -= dt;
        if (FoodTime <= 0) {
            step.popUp = true;
            step.item.foodCase = forest::GetFoodCase(random_, weights_);
            step.item.x = random_.Real(-200, 200);
            step.item.y = random_.Real(-120, 150);
            FoodTime = FoodMaxTime;
            PopFoodCnt1 += forest::GetFood(step.item.foodCase);
        }
    }
    if (countdownRunning_) {
        harvestCountdown_ -= dt;
        if (harvestCountdown_ <= 0) {
            countdownRunning_ = false;
            step.harvestButtonShows = true;
        }
    }
    if (HarvestTime > 0) {
        HarvestTime -= dt;
        if (HarvestTime <= 0) {
            HarvestTime = 0;
            PopFoodMax = kNormalMax;
            FoodMaxTime = kNormalInterval;
            step.harvestEnded = true;
        }
    }
    return step;
}

// Both timers start together, and 30 s is less than the shortest countdown of 60 s, so the button
// cannot return before the harvest is over.
void ForestField::StartHarvest() {
    harvestCountdown_ = random_.Real(60, 130);
    countdownRunning_ = true;
    HarvestTime = kHarvestLength;
    PopFoodMax = kHarvestMax;
    FoodMaxTime = kHarvestInterval;
}

int ForestField::TakeUntapped() {
    const int untapped = std::max(0, PopFoodCnt1 - PopFoodCnt2);
    PopFoodCnt1 = PopFoodCnt2 = 0;
    return untapped;
}
