// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/LevelUpScreen.h"
#include "kit/effects/Anime04Controller.h"
#include "kit/effects/EffectList.h"
#include "production/forest/ForestField.h"
#include "production/forest/ForestKeep.h"
#include "production/forest/ForestLayout.h"
#include "production/forest/LeafPar.h"
#include "production/forest/PopFoodController.h"
#include "state/Context.h"
#include "state/RealTime.h"

// The forest "ForestForm": food pops up on the field while the screen is
// open and is collected by tapping it; while the player is away it piles up
// in the pantry, emptied with one tap. A harvest button shows from time to
// time for 30 s of quick pop-ups, and two levels (food quality and pantry
// size) are bought with money and Breath of life.
class ForestController final : public LevelUpScreen {
public:
    explicit ForestController(Context& ctx);
    void Update(float dt) override;
    void Resume() override;

    void BtnPantryFood();
    void BtnPopFood(int foodCase);
    void BtnHarvest();

    int PantryFood() const { return pantryFood_; }
    int PopFoodCnt() const;
    const ForestField& Field() const { return field_; }
    const forest::Levels& Levels() const { return levels_; }

    static constexpr const char* kMusic = "forest";
    static constexpr const char* kHarvestMusic = "harvest";
    static constexpr const char* kPickSound = "se_pick";
    static constexpr const char* kLevelUpSound = "se_levelup";

private:
    void BuildContent() override;
    void OnOpened() override;
    void OnPause() override;
    void OnClose() override;
    void Localize();
    void ShowPantry();
    void ShowBreath();
    void SpawnPopUp(const ForestField::PopUp& item);
    void EndHarvest();
    void LeaveForest();
    void Float(Widget& panel, const std::string& amount);
    LevelOffer Offer(int kind) const override;
    bool CanLevelUp(int kind) const override;
    bool BuyLevel(int kind) override;
    void OnLevelBought(int kind, const LevelOffer& bought) override;

    // What the layout built, and the layer the pop-ups are drawn on.
    struct Widgets {
        ForestLayout::Content content;
        Widget& popLayer;
    };
    std::optional<Widgets> ui_;
    StatusBar& status_;
    EffectList effects_;
    RealTime time_;
    forest::Levels levels_;
    ForestField field_;
    std::vector<ForestField::PopUp> spots_;  // kept: refilled every frame without allocating
    std::vector<std::unique_ptr<PopFoodController>> popUps_;
    Anime04Controller* figure_ = nullptr;
    LeafPar leaves_;
    int pantryFood_ = 0;
};
