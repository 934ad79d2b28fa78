// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <string>

#include "kit/PlaceScreen.h"
#include "kit/effects/EffectList.h"
#include "members/bar/BarCountdown.h"
#include "members/bar/BarHiring.h"
#include "members/bar/BarLayout.h"
#include "state/Context.h"
#include "state/RealTime.h"

// The bar (scene "BarForm"): up to three candidates to hire, kept between
// visits; a hired candidate leaves an empty slot until the list is renewed,
// for free once the 30-minute countdown has run out, before that for
// manastones. Hiring needs the price in gold and a free dormitory room.
class BarController final : public PlaceScreen {
public:
    using CharaData = ::CharaData;

    explicit BarController(Context& ctx);
    void Update(float dt) override;
    void Resume() override;

    // Handlers.
    void BtnMemberNode(int ind);
    void BtnAddMemberYes();
    void BtnAddMemberNo();
    void BtnEndPanel();
    void BtnChangePanel();
    void BtnMemberReload();
    void BtnMemberYes();
    void BtnMemberNo();
    void BtnHelpOpen();
    void BtnHelpClose();

    const BarSlots& Candidates() const { return slots_; }
    const BarCountdown& Countdown() const { return countdown_; }

    static constexpr const char* kMusic = "bar";
    static constexpr const char* kHireSound = "se_hire";
    static constexpr const char* kRenewSound = "se_reload";

protected:
    void BuildContent() override;
    void OnOpened() override;
    void OnPause() override;
    void OnClose() override;

private:
    void NodeUpdate(const BarLayout::CandidateNode& node, const CharaData& chara);
    void FillDetails(const CharaData& chara);
    void ChangeMember();
    void StoreVisit();
    const BarLayout::CandidateNode& Node(int slot) const { return ui_->list.nodes[slot - 1]; }

    std::optional<BarLayout::Widgets> ui_;  // built by BuildContent
    EffectList effects_;
    RealTime time_;
    BarCountdown countdown_;
    BarSlots slots_;
    int SelectNode = 0;
    int CostMana = 0;
    bool paused_ = false;
};
