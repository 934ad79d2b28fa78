// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "kit/LevelUpScreen.h"
#include "kit/SecondTimer.h"
#include "kit/effects/EffectList.h"
#include "production/mine/MineLayout.h"
#include "production/mine/MineSlots.h"
#include "state/Context.h"
#include "state/RealTime.h"

// The mine "MineForm": seeds planted in the slots grow in real seconds,
// also while the game is closed, and are harvested for ores, Ore souls and
// manastones. Growth can be cut short with manastones; every few harvests
// a button doubles the next harvest of every slot; two levels (growth and
// field) are bought with money and Ore soul.
class MineController final : public LevelUpScreen {
public:
    explicit MineController(Context& ctx);
    void Update(float dt) override;
    void Resume() override;

    void BtnSelect(int slot);
    void BtnSelectSeed(int seed);
    void BtnSelectClose();
    void BtnShort(int slot);
    void BtnShortTime();
    void BtnShortClose();
    void BtnMine(int slot);
    void BtnBonus();

    // Redraws the slots: `full` sets every button (on opening), then bars,
    // texts and the slots that just became ready.
    void MineUpdata(bool full);
    const MineSlots& Slots() const { return slots_; }
    int HarvestCounter() const { return slots_.counter; }
    int MineCase = 0;
    int CostMana = 0;

    static constexpr const char* kMusic = "mine";
    static constexpr const char* kDigSound = "se_dig";
    static constexpr const char* kBonusSound = "se_bonus";
    static constexpr const char* kReadySound = "se_ready";

private:
    void BuildContent() override;
    void OnOpened() override;
    void OnPause() override { LeaveMine(); }
    void OnClose() override { LeaveMine(); }
    void Localize();
    void ShowCounters();
    void ShowSlot(int slot);
    LevelOffer Offer(int kind) const override;
    bool CanLevelUp(int kind) const override;
    bool BuyLevel(int kind) override;
    void OnLevelBought(int kind, const LevelOffer& bought) override;
    // `shown`: what each drop really added ("1", or "MAX" at the count's limit).
    Task HarvestSequence(int slot, std::vector<int> drops, std::vector<std::string> shown);
    void Float(Widget& panel, const std::string& amount);
    Widget& CounterFor(int item);
    void LeaveMine();

    // What the layout built, held from BuildContent on.
    struct Widgets {
        MineLayout::Content content;
        MineLayout::SeedPanel seeds;
        MineLayout::ShortPanel shorten;
    };
    std::optional<Widgets> ui_;
    StatusBar& status_;
    EffectList effects_;
    RealTime time_;
    MineSlots slots_;
    kit::SecondTimer growth_;   // the slots' one-second tick while the mine is open
    bool fieldBought_ = false;  // button 2 reads "Expansion" once a field level was bought
};
