// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/MemberList.h"
#include "kit/PlaceScreen.h"
#include "kit/effects/EffectList.h"
#include "members/training/TrainingLayout.h"
#include "state/Context.h"
#include "state/MemberData.h"

// The training hall (scene "TrainingForm"): four ways to improve one member —
// a level bought with money, a new random skill for a Skill arousal potion,
// a new strength for a Skill effect potion, a rank-up try for a Rank up
// potion. The menu comes first, then the member list, then the panels.
class TraningController final : public PlaceScreen {
public:
    explicit TraningController(Context& ctx);
    void Update(float dt) override;

    // Handlers.
    void BtnSelectMenu(int menu);
    void BtnBackMenu();
    void BtnSelectConf(int ind);
    void BtnLevelUpAccept();
    void BtnLevelUpClose();
    void BtnSkillConf(int slot);
    void BtnSkillConfAccept();
    void BtnSkillConfClose();
    void BtnSkillClose();
    void BtnRankUpAccept();
    void BtnRankUpClose();
    void BtnResultClose();

    int Menu() const { return SelectMenu; }

    static constexpr const char* kMusic = "training";
    // The screen's sound sources 1 to 3.
    static constexpr const char* kChimeSound = "se_levelup";
    static constexpr const char* kSuccessSound = "se_rankup_success";
    static constexpr const char* kFailureSound = "se_rankup_fail";

protected:
    void BuildContent() override;
    void OnOpened() override;

private:
    void ShowMenu();
    void CreateMemberList();
    void SelectNodeUpload(int ind);
    void FillLevelUpPanel(const MemberData& m);
    void FillSkillPanel(const MemberData& m);
    void FillSkillConfPanel(const MemberData& m);
    void FillRankConfPanel(const MemberData& m);
    int Potion() const;
    std::int32_t MemberNo();
    void PlaySource(const char* sound);
    // The five panels, in the order they are declared overlays.
    std::vector<const layout::ModalWindow*> Panels() const;

    std::optional<TrainingLayout::Widgets> ui_;  // built by BuildContent
    std::vector<kit::ListedMember> rows_;        // the member rows while the list is shown
    EffectList effects_;
    int SelectMenu = 0;
    int SelectNode = 0;
    std::int32_t LevelUpPrice = 0;
    int SelectSkillNo = 0;
};
