// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "kit/Dialogs.h"
#include "kit/LongPress.h"
#include "kit/MemberRow.h"
#include "kit/PlaceScreen.h"
#include "kit/TouchJudge.h"
#include "kit/effects/CharaNodeEventTrigger.h"
#include "members/roster/RosterLayout.h"
#include "state/Context.h"
#include "state/MemberData.h"

// The roster (scene "MemberForm"): every member in roster order. A short tap
// on a member opens the details (rename, dismiss); a press held 0.8 s starts
// sort mode, in which the up and down buttons move the member through the
// roster; any further press ends it. The guild master never leaves.
class MemberController final : public PlaceScreen, public CharaNodeListener {
public:
    static constexpr float kLongPress = 0.8f;
    static constexpr float kTapSlop = 3.0f;

    explicit MemberController(Context& ctx);
    void Update(float dt) override;

    // Handlers.
    void BtnSelectChara(int ind);
    void BtnConfClose();
    void BtnInputConf();
    void BtnInputName();
    void BtnInputClose();
    void BtnBreakConf();
    void BtnBreakYes();
    void BtnBreakNo();
    void BtnEndClose();
    void BtnSortUPAccept();
    void BtnSortDownAccept();
    void NodePushDown(int ind) override;
    void NodePushUP() override;

    int SortMode() const { return SortFlg; }

    static constexpr const char* kMusic = "home";
    static constexpr const char* kFarewellSound = "se_farewell";

protected:
    void BuildContent() override;
    void OnOpened() override;

private:
    void BuildList();
    void FillDetails(const MemberData& m);
    void ExamineTouch(float dt);
    void StartSortMode();
    void EndSortMode();
    void ShowSortButtons(int place);
    void MoveSelected(bool up);
    void ScrollTo(int place);
    Widget& ListContent();
    // Place of node CharaNode<n> in the list, -1 if it is gone.
    int PlaceOf(int nodeNumber);
    Widget* NodeAt(int place);
    // Where the member of node n stands in the roster now (-1 if gone), and
    // the node number of the member at a roster position (-1 for none). Members without a record
    // have no node, so places and roster positions can differ.
    int RosterPositionOf(int nodeNumber);
    int NodeOfPosition(int pos);
    std::string RoomLine(bool afterDismissal);

    // What the screen holds of what it built, in the order it is built.
    struct Widgets {
        RosterLayout::List list;
        RosterLayout::ConfPanel conf;
        RosterLayout::InputPanel input;
        kit::ConfirmDialog breakUp;
        RosterLayout::EndPanel end;
    };
    std::optional<Widgets> ui_;  // built by BuildContent

    // Each listed row by its node number: the roster position it was listed at.
    struct Row {
        MemberRow::Parts parts;
        std::int32_t member;
    };
    std::map<int, Row> rows_;

    int SelectNode = 0;
    int SelectID = 0;
    kit::LongPress press_{kLongPress};
    std::int32_t SortFlg = 0;  // 0 idle, 1 a node pressed, 2 sort mode
    kit::TouchJudge touch_{kTapSlop};
};
