// SPDX-License-Identifier: MIT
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

namespace {
constexpr int kSpotCandidates = 8;

float NearestSquared(const ForestField::PopUp& at, const std::vector<ForestField::PopUp>& taken) {
    float best = 1e30f;
    for (const ForestField::PopUp& t : taken) {
        const float dx = t.x - at.x, dy = t.y - at.y;
        best = std::min(best, dx * dx + dy * dy);
    }
    return best;
}
}  // namespace

ForestField::PopUp ForestField::DrawSpot(const std::vector<PopUp>& taken) {
    PopUp best;
    float bestDistance = -1;
    const int candidates = taken.empty() ? 1 : kSpotCandidates;
    for (int i = 0; i < candidates; ++i) {
        PopUp c;
        c.x = random_.Real(-area_.halfWidth, area_.halfWidth);
        c.y = random_.Real(-area_.halfHeight, area_.halfHeight);
        const float d = NearestSquared(c, taken);
        if (d > bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

ForestField::Step ForestField::Update(float dt, int onField, const std::vector<PopUp>& taken) {
    Step step;
    if (onField < PopFoodMax) {
        FoodTime -= dt;
        if (FoodTime <= 0) {
            step.popUp = true;
            const int foodCase = forest::GetFoodCase(random_, weights_);
            step.item = DrawSpot(taken);
            step.item.foodCase = foodCase;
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
