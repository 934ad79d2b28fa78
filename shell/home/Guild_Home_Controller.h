// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "kit/AwayReport.h"
#include "kit/StandardScreen.h"
#include "kit/effects/EffectList.h"
#include "shell/home/AwayPanel.h"
#include "shell/home/HomeLayout.h"
#include "shell/home/ItemStorePanel.h"
#include "shell/home/TreasureBox.h"

// The guild home "Guild_Home": the hub the game returns to. The maid shows
// what the last day brought (one notice at a time, boss rewards paid here),
// the treasure box opens every 15 minutes of real time, the facilities
// appear as the guild grows, and the day ends from here. A player back after
// 30 minutes or more is told what waits where (`readAway`), after the maid,
// whether the home opens or the game comes back from the background onto it.
class Guild_Home_Controller final : public StandardScreen {
public:
    explicit Guild_Home_Controller(Context& ctx, AwayReader readAway = {});
    void Update(float dt) override;

    // End of the day.
    void BtnEndConf();
    void BtnEndConfYes();
    void BtnEndConfNo();
    void BtnQuestBonusYes();
    void BtnQuestBonusNo();
    // Treasure box.
    void BtnBonus();
    void BtnBonusClose();
    // Item store.
    void BtnItemList();
    void DdChange(int category);
    void BtnItemListClose();
    void BtnItemInfo(int itemNo);
    void BtnItemInfoClose();
    // Guild info, help, the maid.
    void BtnGuildInfo();
    void BtnGuildInfoClose();
    void BtnHelpOpen();
    void BtnHelpClose();
    void BtnMaidClose();
    // While you were away.
    void BtnAwayClose();
    void BtnAwayGo(AwayLine::Place place);
    // Shows the next notice of the queue, if any.
    void MaidJudgment();

    int FoodCost() const { return food_cost_; }
    const TreasureBoxTimer& BoxTimer() const { return box_; }

    static constexpr const char* kBonusDateKey = TreasureBoxTimer::kDateKey;
    static constexpr const char* kMusic = "home";
    static constexpr const char* kEffectSound = "se_home";

protected:
    void OnOpening() override;
    void BuildContent() override;
    void OnOpened() override;
    void OnPause() override;
    void OnResume() override;
    void OnClose() override;

private:
    void BindButtons();
    void ShowFigures();
    void ShowFacilities();
    void StartBoxTimer();
    void ShowBossNotice(int questNo);
    void ShowFacilityNotice(int number);
    // The lines of a reward: what was really added (or "MAX"), as texts.
    struct Gains {
        std::string mana, food, items;
    };
    void FillRewardLines(const HomeLayout::RewardBlock& block, int item, const Gains& gains);
    // Runs `grant` and returns what it really added of mana, food and `item`.
    Gains Granted(int item, int mana, int food, int items, const std::function<void()>& grant);
    void FloatAmount(Widget& panel, const std::string& amount);
    void ReadAway();
    void ShowAway();
    void MarkLeft();

    // What the home holds of its widgets, set once in BuildContent.
    struct Widgets {
        HomeLayout::Hall hall;
        HomeLayout::Panels panels;
        away_panel::Panel away;
        Widget& questPointer;  // the first visit's arrow on the bar's quest button
    };

    ButtonController& shell_;  // the frame's
    StatusBar& status_;
    EffectList effects_;
    std::optional<Widgets> ui_;
    ItemStorePanel items_;
    TreasureBoxTimer box_;
    AwayReader readAway_;
    AwayReport away_;
    bool awayPending_ = false;
    int food_cost_ = 0;
    double pointerTime_ = 0;
};
