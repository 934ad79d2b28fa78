// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/LongPress.h"
#include "kit/StandardScreen.h"
#include "kit/TouchJudge.h"
#include "kit/effects/SelectNodeEventTrigger.h"
#include "quests/QuestBoardLayout.h"
#include "state/GameNumbers.h"

// The quest board (scene "QuestForm"): the open quests with their food,
// reward, members and progress, the bonus quest and the boss quest when they
// are on offer, and the member selection that puts members on a quest or
// takes them off. It writes only the member states and the called boss.
//
// Member panels: a short tap toggles the member, a press held for 0.6 s opens
// the member's details instead, and a touch that wanders more than 3 units
// (a scroll of the list) does neither.
class QuestController final : public StandardScreen, public SelectNodeListener {
public:
    // Any state of 100 or more is the boss party; the boss button passes this one.
    static constexpr std::int32_t kBossState = game::kBossState;
    static constexpr int kBossPartyMax = game::kBossPartyMax;
    static constexpr float kLongPress = 0.6f;
    static constexpr float kTapSlop = 3.0f;

    explicit QuestController(Context& ctx);
    void Update(float dt) override;

    // Handlers.
    void BtnSelectQuest(int Sel);
    void BtnQuestInfo(int ind);
    void BtnQuestInfoClose();
    void BtnQuestClose();
    void BtnSelectQuestMember(int que, int ind);
    void NodePushDown(int Sel, int ind) override;
    void NodePushUP() override;
    void BtnStateClose();
    void BtnEventClose();
    void BtnHelpOpen();
    void BtnHelpClose();

protected:
    void OnOpening() override;
    void BuildContent() override;
    void OnOpened() override;

private:
    void CallBoss();
    void BuildQuestList();
    // Name, reward, food and participants: what a regular and a bonus node share.
    void FillNodeTexts(const QuestBoardLayout::QuestNode& node);
    void FillBonusNode(int questNo);
    void FillQuestNode(const QuestBoardLayout::QuestNode& node);
    void BindNode(const QuestBoardLayout::QuestNode& node);
    void RewriteParticipants();
    void BuildSelectRows(int Sel);
    void FillMemberPanel(const kit::MemberTile& tile, int ind, int Sel);
    void DrawQuestIcon(int ind);
    void OpenMemberState(int ind);
    void ExamineTouch(float dt);
    std::string ParticipantText(int questNo) const;
    std::string RewardText(int questNo) const;
    std::string NodeName(int questNo) const;
    const kit::MemberTile& SelectPanel(int ind) const;

    std::optional<QuestBoardLayout::Widgets> ui_;     // built by BuildContent
    std::vector<QuestBoardLayout::QuestNode> nodes_;  // the regular quests listed, newest first
    std::vector<QuestBoardLayout::SelectRow> rows_;   // the selection's rows while it is open

    // Touch state of the member panels.
    kit::LongPress press_{kLongPress};
    std::int32_t SelectFlg = 0;  // 0 idle, 1 a panel pressed, 2 details open
    std::int32_t SelectID = 0;
    std::int32_t SelectQuest = 0;
    std::int32_t openQuest_ = 0;  // the quest whose selection panel is open
    kit::TouchJudge touch_{kTapSlop};
};
