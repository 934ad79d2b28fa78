// SPDX-License-Identifier: MIT
#include "members/roster/MemberController.h"

#include <algorithm>
#include <vector>

#include "kit/Dialogs.h"
#include "kit/MemberCard.h"
#include "kit/MemberList.h"
#include "kit/MemberRow.h"
#include "kit/NameEntry.h"
#include "kit/Scenes.h"
#include "kit/ScreenFrame.h"
#include "members/MemberPanels.h"
#include "members/roster/RosterLayout.h"
#include "members/roster/RosterRules.h"
#include "platform/RichText.h"
#include "state/MemberDisplay.h"

MemberController::MemberController(Context& ctx)
    : PlaceScreen(ctx, scenes::kMember, "Back/back_wood", Color::Rgb255(120, 90, 66)) {}

Widget& MemberController::ListContent() { return *ui_->list.members.Content(); }

int MemberController::PlaceOf(int nodeNumber) {
    const auto row = rows_.find(nodeNumber);
    if (row == rows_.end()) return -1;
    Widget& list = ListContent();
    for (std::size_t i = 0; i < list.children.size(); ++i)
        if (list.children[i].get() == &row->second.parts.row) return static_cast<int>(i);
    return -1;
}

// Accepts the -1 that PlaceOf returns for a lost row and answers nullptr, so the two calls can be
// chained with one null check at the end.
Widget* MemberController::NodeAt(int place) {
    Widget& list = ListContent();
    if (place < 0 || place >= static_cast<int>(list.children.size())) return nullptr;
    return list.children[place].get();
}

int MemberController::RosterPositionOf(int nodeNumber) {
    const auto it = rows_.find(nodeNumber);
    if (it == rows_.end()) return -1;
    const auto& ids = Data().Guild_Member_ID;
    const auto at = std::find(ids.begin(), ids.end(), it->second.member);
    return at == ids.end() ? -1 : static_cast<int>(at - ids.begin());
}

int MemberController::NodeOfPosition(int pos) {
    const auto& ids = Data().Guild_Member_ID;
    if (pos < 0 || pos >= static_cast<int>(ids.size())) return -1;
    for (const auto& [number, row] : rows_)
        if (row.member == ids[pos]) return number;
    return -1;
}

std::string MemberController::RoomLine(bool afterDismissal) { return RosterRules::RoomText(Data(), afterDismissal); }

// ---------------------------------------------------------------- opening

void MemberController::BuildContent() {
    Widget& root = Root();
    DataStorage& d = Data();
    ui_.emplace(Widgets{
        .list = RosterLayout::BuildList(Content()),
        .conf = RosterLayout::BuildConfPanel(root),
        .input = RosterLayout::BuildInputPanel(root),
        .breakUp =
            kit::AddConfirmDialog(root, "BreakConfPanel",
                                  {.title = d.Tr("- Break up with fellow -", "- 仲間と別れる -"),
                                   .message = d.Tr("Do you really want to\nbreak up with fellow?", "本当にお別れしますか？"),
                                   .yes = d.Tr("Break up", "別れる"),
                                   .no = d.Tr("Quit", "やめる"),
                                   .onYes = [this] { BtnBreakYes(); },
                                   .onNo = [this] { BtnBreakNo(); }}),
        .end = RosterLayout::BuildEndPanel(root),
    });
    Widgets& ui = *ui_;
    ui.list.sortUp.onClick = [this] { BtnSortUPAccept(); };
    ui.list.sortDown.onClick = [this] { BtnSortDownAccept(); };
    ui.conf.breakUp.onClick = [this] { BtnBreakConf(); };
    ui.conf.rename.onClick = [this] { BtnInputConf(); };
    ui.conf.breakUpText.text = d.Tr("Break up", "別れる");
    ui.conf.renameText.text = d.Tr("Change\nname", "名前変更");
    kit::WireCloseButton(ui.conf.close, d, [this] { BtnConfClose(); });
    ui.input.ok.onClick = [this] { BtnInputName(); };
    kit::WireNameField(ui.input.field, ui.input.error, [this] { BtnInputName(); });
    kit::WireCloseButton(ui.input.close, d, [this] { BtnInputClose(); });
    kit::AddCloseButton(
        ui.end.modal.window, d, [this] { BtnEndClose(); }, "BtnEndClose");
    for (Widget* panel : {&ui.conf.modal.shade, &ui.input.modal.shade, &ui.breakUp.shade, &ui.end.modal.shade}) Overlay(*panel);
}

void MemberController::OnOpened() {
    DataStorage& d = Data();
    Widgets& ui = *ui_;
    Ctx().audio.PlayMusic(kMusic, d.sound_volume);
    ui.list.title.text = d.Tr("Guild member (Sort by long press)", "ギルドメンバー（長押しで並び替え）");
    ui.list.room.text = RoomLine(false);
    ui.list.sortUp.shown = false;
    ui.list.sortDown.shown = false;
    ui.conf.modal.Hide();
    ui.input.modal.Hide();
    ui.breakUp.Hide();
    ui.end.modal.Hide();
    BuildList();
    SelectNode = SelectID = 0;
    SortFlg = 0;
    press_.Release();
    touch_ = kit::TouchJudge(kTapSlop);
}

void MemberController::BuildList() {
    DataStorage& d = Data();
    rows_.clear();
    // Rows are pressed and held rather than tapped: the trigger reports both ends of a press.
    // A row keeps the number of the roster position it was listed at, whatever moves later.
    for (const kit::ListedMember& row : kit::ListMemberRows(
             ui_->list.members, d, [](const MemberData&) { return true; }, nullptr)) {
        CharaNodeEventTrigger::AttachTo(row.row.row, this).num = row.pos;
        rows_.emplace(row.pos, Row{row.row, d.Guild_Member_ID[static_cast<std::size_t>(row.pos)]});
    }
}

// ---------------------------------------------------------------- touch

void MemberController::NodePushDown(int ind) {
    if (SortFlg == 2) {
        EndSortMode();
        return;
    }
    SelectNode = ind;
    SortFlg = 1;
    press_.Press();
}

void MemberController::NodePushUP() { press_.Release(); }

void MemberController::Update(float dt) { ExamineTouch(dt); }

void MemberController::ExamineTouch(float dt) {
    switch (touch_.Read(Ctx().input.touch)) {
        case kit::TouchJudge::Event::Wandered:  // a scroll of the list; sort mode stays
            if (SortFlg != 2) SortFlg = 0;
            break;
        case kit::TouchJudge::Event::Released:
            if (SortFlg == 1 && SelectNode >= 0 && touch_.Tap()) {
                SortFlg = 0;
                const int pos = RosterPositionOf(SelectNode);
                if (pos >= 0) BtnSelectChara(pos);
            }
            break;
        default: break;
    }
    if (press_.Long(dt) && SortFlg <= 1 && touch_.Still()) StartSortMode();
}

void MemberController::StartSortMode() {
    const int place = PlaceOf(SelectNode);
    if (place < 0) return;
    for (auto& node : ListContent().children) node->sprite = MemberRow::kBackground;
    NodeAt(place)->sprite = MemberRow::kHighlighted;
    const int pos = RosterPositionOf(SelectNode);
    // The list makes room for the sort buttons at its right edge.
    ui_->list.members.offsetMax.x = -RosterLayout::kSortColumn;
    SortFlg = 2;
    ShowSortButtons(pos);
}

void MemberController::EndSortMode() {
    if (Widget* node = NodeAt(PlaceOf(SelectNode))) node->sprite = MemberRow::kBackground;
    ui_->list.sortUp.shown = false;
    ui_->list.sortDown.shown = false;
    ui_->list.members.offsetMax.x = -RosterLayout::kListMargin;
    SortFlg = 0;
    SelectNode = 0;
}

void MemberController::ShowSortButtons(int pos) {
    const int last = static_cast<int>(Data().Guild_Member_ID.size()) - 1;
    ui_->list.sortUp.shown = pos > 0;
    ui_->list.sortDown.shown = pos < last;
}

// ---------------------------------------------------------------- sorting

void MemberController::BtnSortUPAccept() { MoveSelected(true); }
void MemberController::BtnSortDownAccept() { MoveSelected(false); }

void MemberController::MoveSelected(bool up) {
    if (SortFlg != 2) return;
    const int p = RosterPositionOf(SelectNode);
    if (p < 0) return;
    const int neighbour = NodeOfPosition(up ? p - 1 : p + 1);
    const std::optional<int> q = RosterRules::MoveMember(Data(), p, up);
    if (!q) return;
    // The rows follow the roster; a neighbour without a row leaves them as they are.
    if (neighbour >= 0) {
        auto& rows = ListContent().children;
        std::swap(rows[PlaceOf(SelectNode)], rows[PlaceOf(neighbour)]);
    }
    ShowSortButtons(*q);
    ScrollTo(PlaceOf(SelectNode));
}

void MemberController::ScrollTo(int place) {
    Widget& list = ui_->list.members;
    const int members = static_cast<int>(ListContent().children.size());
    const std::optional<float> v = RosterRules::ScrollAfterMove(place, members);
    if (!v) return;
    std::vector<Placed> placed;
    LayoutTree(Root(), {0, 0, layout::kCanvasW, layout::kCanvasH}, placed);
    float viewHeight = 0;
    for (const Placed& p : placed)
        if (p.widget == &list) viewHeight = p.rect.h;
    const float range = std::max(0.f, ContentExtent(ListContent()) - viewHeight);
    list.scroll = (1.0f - *v) * range;  // the list counts its scroll from the top
}

// ---------------------------------------------------------------- details

void MemberController::BtnSelectChara(int ind) {
    DataStorage& d = Data();
    if (ind < 0 || ind >= static_cast<int>(d.Guild_Member_ID.size())) return;
    SelectID = ind;
    const MemberData m = LoadMemberOrDefault(Ctx().save, d.Guild_Member_ID[ind]);
    FillDetails(m);
    ui_->conf.breakUp.shown = d.Guild_Member_ID[ind] != 0;
    ui_->conf.modal.Show();
}

void MemberController::FillDetails(const MemberData& m) {
    DataStorage& d = Data();
    const RosterLayout::ConfPanel& win = ui_->conf;
    win.card.Fill(m, d);
    win.title.text = d.Tr("- Status -", "- ステータス -");
    win.card.tensei.text = m.tensei == 0 ? "" : MemberPanels::RebirthLine(d, m.tensei);
    win.exp.text = d.Tr("Next Lv : ", "次のLvまで：") + std::to_string(m.exp) + " Exp";
    win.skills.Fill(d, m.job, {m.skill1, m.skill2, m.skill3});
}

void MemberController::BtnConfClose() {
    ui_->conf.modal.Hide();
    SelectNode = 0;
}

// ---------------------------------------------------------------- renaming

void MemberController::BtnInputConf() {
    DataStorage& d = Data();
    const RosterLayout::InputPanel& win = ui_->input;
    win.title.text = d.Tr("Please enter the name.", "名前を入力してください。");
    win.note.text = d.Tr("If the name is too long,\nit will not display properly.", "※名前が長すぎると表示が切れます。");
    win.okText.text = d.Tr("OK", "決定");
    kit::WireCloseButton(win.close, d, [this] { BtnInputClose(); });  // labelled in the language of now
    win.error.text.clear();
    win.field.text = LoadMemberOrDefault(Ctx().save, d.Guild_Member_ID[SelectID]).name;
    win.modal.Show();
}

void MemberController::BtnInputName() {
    DataStorage& d = Data();
    const RosterLayout::InputPanel& win = ui_->input;
    const std::string name = win.field.text;
    const NameProblem problem = CheckName(name);
    if (problem != NameProblem::None) {
        // The roster words a missing name its own way; the other refusals are shared.
        win.error.text = problem == NameProblem::Empty ? d.Tr("A name has not been entered.", "名前が入力されていません。")
                                                       : NameProblemText(problem, d.IsJapanese());
        return;
    }
    if (SelectID < 0 || SelectID >= static_cast<int>(d.Guild_Member_ID.size())) return;
    const std::int32_t memberNo = d.Guild_Member_ID[SelectID];
    MemberData m = LoadMemberOrDefault(Ctx().save, memberNo);
    m.name = name;
    SaveMember(Ctx().save, memberNo, m);
    ui_->conf.card.name.text = d.Tr("Name : ", "名前：") + EscapeRichText(m.name);
    if (const int number = NodeOfPosition(SelectID); number >= 0) rows_.at(number).parts.FillName(m, d);
    win.modal.Hide();
}

void MemberController::BtnInputClose() { ui_->input.modal.Hide(); }

// ---------------------------------------------------------------- dismissal

void MemberController::BtnBreakConf() { ui_->breakUp.Show(); }

void MemberController::BtnBreakYes() {
    DataStorage& d = Data();
    const int pos = SelectID;
    const int number = NodeOfPosition(pos);
    const std::optional<MemberData> gone = RosterRules::DismissMember(d, pos);
    if (!gone) return;
    const Widgets& ui = *ui_;
    ui.end.message.image.sprite = MemberDisplay::PortraitSprite(gone->charaNo);
    ui.end.message.text.text = EscapeRichText(gone->name) + d.Tr(":\n", "：\n") +
                               RosterRules::GetEndText(Ctx().random, gone->charaNo % 2, d.IsJapanese());
    ui.end.modal.Show();
    ui.list.room.text = RoomLine(true);
    ui.breakUp.Hide();
    ui.conf.modal.Hide();
    if (number >= 0) {
        ListContent().RemoveChild(&rows_.at(number).parts.row);
        rows_.erase(number);
    }
    SelectNode = SelectID = 0;
    Ctx().audio.PlaySound(kFarewellSound, d.sound_volume);
    Status().RefreshMembers();
}

void MemberController::BtnBreakNo() { ui_->breakUp.Hide(); }
void MemberController::BtnEndClose() { ui_->end.modal.Hide(); }
