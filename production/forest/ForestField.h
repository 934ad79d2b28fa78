// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "platform/Random.h"
#include "production/forest/ForestRules.h"

// The timers of one visit to the forest, without widgets: the countdown to
// the next pop-up, the harvest button's countdown and a running harvest.
// The screen steps it every frame and shows what it reports.
class ForestField {
public:
    static constexpr int kNormalMax = 50, kHarvestMax = 100;
    static constexpr float kNormalInterval = 3.0f, kHarvestInterval = 0.5f;
    static constexpr float kFirstPopUp = 1.5f;
    static constexpr float kHarvestLength = 30.0f;

    struct PopUp {
        int foodCase = 0;
        float x = 0, y = 0;
    };
    // What one frame brought.
    struct Step {
        bool popUp = false;
        PopUp item;
        bool harvestButtonShows = false;
        bool harvestEnded = false;
    };

    ForestField(Random& random, forest::CaseWeights weights) : random_(random), weights_(weights) {}

    // A visit starts: the stored harvest countdown ("AdsFoodTime"; a
    // negative one counts as 1 s) runs, the first pop-up comes after 1.5 s.
    void Open(float storedHarvestCountdown);
    // The weights read when the screen opened (a level bought during the
    // visit changes them only for the next one).
    void SetWeights(const forest::CaseWeights& weights) { weights_ = weights; }
    // Where a pop-up's centre may land, as offsets from the field's centre.
    struct Area {
        float halfWidth = 200, halfHeight = 150;
    };
    // The screen gives the field's free area once it knows its size.
    void SetArea(Area area) { area_ = area; }
    // One frame; `onField` is the number of pop-ups on the field now and
    // `taken` where they lie: a new one lands inside the area, at the best of
    // a few drawn spots (farthest from the others), so a harvest's hundred
    // cover the field instead of piling up in one place.
    Step Update(float dt, int onField, const std::vector<PopUp>& taken = {});
    // The harvest button: 30 s of pop-ups every 0.5 s, at most 100; the
    // button's next countdown is drawn at once (60 to 130 s).
    void StartHarvest();
    // A tapped pop-up's value joins the tapped total.
    void Tapped(int foodCase) { PopFoodCnt2 += forest::GetFood(foodCase); }
    // Food of the pop-ups that appeared but were not tapped (never negative);
    // both totals start again from 0.
    int TakeUntapped();

    bool Harvesting() const { return HarvestTime > 0; }
    bool CountdownRunning() const { return countdownRunning_; }
    float HarvestCountdown() const { return harvestCountdown_; }

    int PopFoodMax = kNormalMax;
    float FoodTime = kFirstPopUp;
    float FoodMaxTime = kNormalInterval;
    float HarvestTime = 0;
    int PopFoodCnt1 = 0;  // food value of every pop-up that appeared
    int PopFoodCnt2 = 0;  // ... and of those tapped

private:
    Random& random_;
    forest::CaseWeights weights_;
    PopUp DrawSpot(const std::vector<PopUp>& taken);
    Area area_;
    float harvestCountdown_ = 0;
    bool countdownRunning_ = false;
};
