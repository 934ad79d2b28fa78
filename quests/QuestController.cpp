// SPDX-License-Identifier: MIT
#include "quests/QuestController.h"

#include <algorithm>

#include "kit/Dialogs.h"
#include "kit/MemberCard.h"
#include "kit/NumberText.h"
#include "kit/Scenes.h"
#include "kit/TouchJudge.h"
#include "quests/BossCall.h"
#include "quests/QuestBoardLayout.h"
#include "state/MemberData.h"
#include "state/MemberDisplay.h"
#include "state/QuestCatalogue.h"

namespace {

using game::kFirstBonusQuest;
using game::kLastBonusQuest;
using kit::TwoDigits;
constexpr int kPanelsPerRow = QuestBoardLayout::kTilesPerRow;

// Every number from the first bonus quest up to the boss states reads as a bonus quest.
bool IsBonus(int questNo) { return questNo >= kFirstBonusQuest && questNo < game::kBossState; }

std::string ProgressText(const DataStorage& d, int questNo) {
    return d.Tr("Progress : ", "進行度：") + d.GetQuestProgressText(questNo) + "%";
}

std::string HelpText(const DataStorage& d) {
    static const char* const kLines[][2] = {
        {"On the quest screen you can receive quests.\n", "クエスト画面ではクエストを受ける事ができます。\n"},
        {"In order to execute the quest, food corresponding to the quest is necessary.\n",
         "クエストを実行する為にはクエストに応じた数の食料が必要です。\n"},
        {"Each time you make a quest successfully, the degree of progress rises, and when it reaches 100%, the boss "
         "monster appears.\n",
         "クエストを成功させるたびに進行度が上昇し、100％になるとボスモンスターが出現します。\n"},
        {"If the quest fails, all items picked up are lost.\n",
         "クエストが失敗するとクエスト中に拾ったアイテムはすべて失います。\n"},
        {"Boss quest can participate up to 5 people.\n", "ボス討伐クエストは最大5人まで参加する事ができます。\n"},
        {"Quests are executed by pushing the end of the day button from the guild home.",
         "クエストはギルドホーム画面から一日の終わりボタンを押すことで実行されます。"},
    };
    std::string text;
    // Picks the language line by line; the line breaks are part of the texts.
    for (auto& line : kLines) text += d.Tr(line[0], line[1]);
    return text;
}

}  // namespace

QuestController::QuestController(Context& ctx)
    : StandardScreen(ctx, scenes::kQuest,
                     {.background = "Back/town",
                      .backgroundTint = Color::Rgb255(150, 130, 110),
                      .titleEn = "Quest",
                      .titleJa = "クエスト"}) {}

// ---------------------------------------------------------------- opening

void QuestController::OnOpening() { Ctx().audio.PlayMusic("quest", Ctx().data.sound_volume); }

void QuestController::BuildContent() {
    Widget& root = Root();
    DataStorage& d = Ctx().data;
    Widget& help =
        PlaceTitle()->AddButton("BtnHelp", "?", [this] { BtnHelpOpen(); }).Anchors(1, 0.5f, 1, 0.5f).Offsets(-66, -28, -10, 28);
    help.look = Look::SecondaryButton;

    ui_.emplace(QuestBoardLayout::Build(Content(), root));
    QuestBoardLayout::Widgets& ui = *ui_;
    ui.board.boss.button.onClick = [this] { BtnSelectQuest(kBossState); };
    for (const QuestBoardLayout::QuestNode& node : ui.board.bonus) {
        BindNode(node);
        node.info.sprite = d.GetQuestPicture(node.questNo);
        node.progress.track.shown = false;
    }

    // Each panel over the board, with what its close button does.
    struct Closing {
        Widget& shade;
        Widget& close;
        void (QuestController::*handler)();
    };
    const Closing panels[] = {
        {ui.selection.panel, ui.selection.close, &QuestController::BtnQuestClose},
        {ui.state.modal.shade, ui.state.close, &QuestController::BtnStateClose},
        {ui.info.modal.shade, ui.info.close, &QuestController::BtnQuestInfoClose},
        {ui.event.modal.shade, ui.event.close, &QuestController::BtnEventClose},
        {ui.help.modal.shade, ui.help.close, &QuestController::BtnHelpClose},
    };
    for (const Closing& panel : panels) {
        Overlay(panel.shade);
        kit::WireCloseButton(panel.close, d, [this, handler = panel.handler] { (this->*handler)(); });
    }
    ui.info.title.text = d.Tr("- Quest information -", "- クエスト情報 -");
    ui.info.monsterTitle.text = d.Tr("Monster : ", "出現モンスター：");
    ui.info.dropTitle.text = d.Tr("Drop items : ", "ドロップアイテム：");
}

void QuestController::BindNode(const QuestBoardLayout::QuestNode& node) {
    const int q = node.questNo;
    node.node.onClick = [this, q] { BtnSelectQuest(q); };
    node.info.onClick = [this, q] { BtnQuestInfo(q); };
}

void QuestController::OnOpened() {
    DataStorage& d = Ctx().data;
    QuestBoardLayout::Widgets& ui = *ui_;
    ui.board.boss.button.shown = false;
    ui.selection.Hide();
    ui.info.modal.Hide();
    ui.event.modal.Hide();
    ui.help.modal.Hide();
    ui.state.modal.Hide();

    if (ConsumeFirstHelp("[Quest]")) BtnHelpOpen();

    CallBoss();
    if (d.QuestBoss > 0) {
        ui.board.boss.button.shown = true;
        ui.board.boss.name.text = d.GetBossName(d.QuestBoss);
        ui.board.boss.join.text = ParticipantText(kBossState);
        ui.board.list.offsetMax.y = -(QuestBoardLayout::kBossButtonHeight + 8);
    }

    BuildQuestList();
    SelectFlg = 0;
    SelectID = 0;
    SelectQuest = 0;
    touch_ = kit::TouchJudge(kTapSlop);
    press_.Release();
}

// Once the newest quest's progress is full, its boss appears (only if no boss
// is waiting and this one has not been beaten yet).
void QuestController::CallBoss() {
    DataStorage& d = Ctx().data;
    if (!CallDueBoss(d)) return;
    Ctx().audio.PlaySound("se_notice", d.sound_volume);
    const std::string name = d.GetQuestName(d.QuestBoss);
    ui_->event.message.text = d.IsJapanese() ? name + "に\nボスが出現しました。\n討伐をお願いします。"
                                             : "A boss appeared in\n" + name + ".\nPlease to subdue the boss.";
    ui_->event.modal.Show();
}

// ---------------------------------------------------------------- quest list

std::string QuestController::ParticipantText(int questNo) const {
    const int count = Ctx().data.GetQuestJoin(questNo);
    return Ctx().data.IsJapanese() ? "クエスト受付人数：" + std::to_string(count) + "人"
                                   : std::to_string(count) + (count == 1 ? " participant" : " participants");
}

std::string QuestController::RewardText(int questNo) const {
    if (IsBonus(questNo)) return Ctx().data.Tr("Bonus quest", "ボーナスクエスト");
    return Ctx().data.Tr("Reward : ", "クエスト報酬：") + GroupThousands(Ctx().data.GetQuestReward(questNo)) + "G";
}

std::string QuestController::NodeName(int questNo) const {
    if (IsBonus(questNo)) return "??." + Ctx().data.GetQuestName(questNo);
    return TwoDigits(questNo) + "." + Ctx().data.GetQuestName(questNo);
}

void QuestController::BuildQuestList() {
    DataStorage& d = Ctx().data;
    for (const QuestBoardLayout::QuestNode& node : ui_->board.bonus) node.node.shown = false;
    if (d.QuestBonusCnt <= 0) {
        // An unknown bonus number offers the last bonus quest.
        const int bonus =
            (d.QuestBonusNo == kFirstBonusQuest || d.QuestBonusNo == kFirstBonusQuest + 1) ? d.QuestBonusNo : kLastBonusQuest;
        FillBonusNode(bonus);
    }
    // Newest first; a damaged QuestListMax cannot list more quests than exist.
    const int newest = std::min(d.QuestListMax, QuestCatalogue::kRegularQuestCount);
    nodes_.clear();
    for (int q = newest; q >= 1; --q) {
        nodes_.push_back(QuestBoardLayout::AddQuestNode(ui_->board.items, "QuestNode" + TwoDigits(q), q));
        BindNode(nodes_.back());
        FillQuestNode(nodes_.back());
    }
}

void QuestController::FillNodeTexts(const QuestBoardLayout::QuestNode& node) {
    node.name.text = NodeName(node.questNo);
    node.reward.text = RewardText(node.questNo);
    node.food.text = std::to_string(Ctx().data.GetQuestFood(node.questNo));
    node.join.text = ParticipantText(node.questNo);
}

void QuestController::FillBonusNode(int questNo) {
    const QuestBoardLayout::QuestNode& node = ui_->board.bonus[questNo - kFirstBonusQuest];
    node.node.shown = true;
    FillNodeTexts(node);
}

void QuestController::FillQuestNode(const QuestBoardLayout::QuestNode& node) {
    DataStorage& d = Ctx().data;
    node.info.sprite = d.GetQuestPicture(node.questNo);
    FillNodeTexts(node);
    node.progress.Set(d.GetQuestClearRate(node.questNo), ProgressText(d, node.questNo));
}

void QuestController::RewriteParticipants() {
    for (const QuestBoardLayout::QuestNode& node : ui_->board.bonus)
        if (node.node.shown) node.join.text = ParticipantText(node.questNo);
    for (const QuestBoardLayout::QuestNode& node : nodes_) node.join.text = ParticipantText(node.questNo);
    const QuestBoardLayout::BossButton& boss = ui_->board.boss;
    if (boss.button.shown) boss.join.text = ParticipantText(kBossState);
}

// ---------------------------------------------------------------- selection panel

void QuestController::BtnSelectQuest(int Sel) {
    DataStorage& d = Ctx().data;
    const QuestBoardLayout::SelectionPanel& panel = ui_->selection;
    panel.Show();
    panel.food.text = std::to_string(d.GetQuestFood(Sel));
    if (Sel < kBossState) {
        panel.picture.sprite = d.GetQuestPicture(Sel);
        panel.title.text = d.Tr("Please choose a member to receive the quest.", "クエストを受けるメンバーを選んでください。");
        panel.name.text = NodeName(Sel);
        panel.reward.text = RewardText(Sel);
    } else {
        panel.picture.sprite = "Icon/btn_boss";
        panel.name.text = d.GetBossName(d.QuestBoss);
        panel.title.text =
            d.Tr("Please choose up to 5 members to receive the quest.", "クエストを受けるメンバーを５名まで選んでください。");
        panel.reward.text = d.Tr("Boss Battle", "ボス討伐クエスト");
    }
    BuildSelectRows(Sel);
}

void QuestController::BuildSelectRows(int Sel) {
    openQuest_ = Sel;
    Widget& list = ui_->selection.members;
    rows_.clear();
    list.Content()->ClearChildren();
    list.scroll = 0;
    const int members = static_cast<int>(Ctx().data.Guild_Member_ID.size());
    for (int r = 0; r * kPanelsPerRow < members; ++r) {
        rows_.push_back(QuestBoardLayout::AddSelectRow(*list.Content(), "SelectNode" + TwoDigits(r)));
        for (int i = 0; i < kPanelsPerRow; ++i) FillMemberPanel(rows_.back().tiles[i], r * kPanelsPerRow + i, Sel);
    }
}

void QuestController::FillMemberPanel(const kit::MemberTile& tile, int ind, int Sel) {
    DataStorage& d = Ctx().data;
    if (ind >= static_cast<int>(d.Guild_Member_ID.size()) || ind >= static_cast<int>(d.Guild_Member_State.size())) {
        tile.tile.shown = false;
        return;
    }
    // A missing record shows as a constructed one: level 1.
    const MemberData m = LoadMemberOrDefault(Ctx().save, d.Guild_Member_ID[ind]);
    if (!MemberDisplay::IsListed(m)) {
        tile.tile.shown = false;
        return;
    }
    tile.Fill(m, d);
    SelectNodeEventTrigger& trigger = SelectNodeEventTrigger::AttachTo(tile.tile, this);
    trigger.Sel = Sel;
    trigger.num = ind;
    DrawQuestIcon(ind);
}

const kit::MemberTile& QuestController::SelectPanel(int ind) const {
    return rows_[static_cast<std::size_t>(ind / kPanelsPerRow)].tiles[static_cast<std::size_t>(ind % kPanelsPerRow)];
}

void QuestController::DrawQuestIcon(int ind) {
    const std::int32_t state = Ctx().data.Guild_Member_State[ind];
    std::string sprite = "Others/NoneImage";
    if (state >= kBossState) sprite = "Icon/btn_boss";
    else if (state >= 1) sprite = Ctx().data.GetQuestPicture(state);
    const kit::MemberTile& tile = SelectPanel(ind);
    tile.quest.sprite = sprite;
    // Members on the quest being chosen for stand out; any boss state is the boss party.
    const bool chosen = state != game::kWaiting && (state == openQuest_ || (state >= kBossState && openQuest_ >= kBossState));
    tile.Highlight(chosen);
}

void QuestController::BtnSelectQuestMember(int que, int ind) {
    DataStorage& d = Ctx().data;
    if (ind < 0 || ind >= static_cast<int>(d.Guild_Member_State.size())) return;
    std::int32_t& state = d.Guild_Member_State[ind];
    if (que >= kBossState) {
        const auto party = std::count_if(d.Guild_Member_State.begin(), d.Guild_Member_State.end(),
                                         [](std::int32_t s) { return game::IsBossState(s); });
        if (party >= kBossPartyMax && state != que) return;  // the boss party is full
    }
    state = state == que ? 0 : que;
    d.Save("Guild_Member_State");
    if (ui_->selection.panel.shown && ind / kPanelsPerRow < static_cast<int>(rows_.size())) DrawQuestIcon(ind);
    // The waiting count and food cost follow each toggle, not only the closing.
    Status().RefreshMembers();
    Ctx().audio.PlaySound("se_select", d.sound_volume);
}

void QuestController::BtnQuestClose() {
    rows_.clear();
    ui_->selection.members.Content()->ClearChildren();
    ui_->selection.Hide();
    RewriteParticipants();
    Status().RefreshMembers();
}

// ---------------------------------------------------------------- touch

void QuestController::NodePushDown(int Sel, int ind) {
    SelectID = ind;
    SelectQuest = Sel;
    press_.Press();
    SelectFlg = 1;
}

void QuestController::NodePushUP() { press_.Release(); }

void QuestController::Update(float dt) { ExamineTouch(dt); }

void QuestController::ExamineTouch(float dt) {
    switch (touch_.Read(Ctx().input.touch)) {
        case kit::TouchJudge::Event::Wandered: SelectFlg = 0; break;  // a scroll of the list
        case kit::TouchJudge::Event::Released:
            if (SelectFlg == 1 && SelectQuest >= 0 && SelectID >= 0 && touch_.Tap()) {
                SelectFlg = 0;
                // The rows are gone once the panel is closed; a late release toggles nothing.
                if (ui_->selection.panel.shown) BtnSelectQuestMember(SelectQuest, SelectID);
            }
            break;
        default: break;
    }
    if (press_.Long(dt) && SelectFlg <= 1 && touch_.Still()) {
        SelectFlg = 2;
        OpenMemberState(SelectID);
    }
}

// ---------------------------------------------------------------- member details

void QuestController::OpenMemberState(int ind) {
    DataStorage& d = Ctx().data;
    if (ind < 0 || ind >= static_cast<int>(d.Guild_Member_ID.size())) return;
    const MemberData m = LoadMemberOrDefault(Ctx().save, d.Guild_Member_ID[ind]);
    ui_->state.card.Fill(m, d);
    ui_->state.modal.Show();
}

void QuestController::BtnStateClose() {
    ui_->state.modal.Hide();
    SelectFlg = 0;
}

// ---------------------------------------------------------------- quest information

void QuestController::BtnQuestInfo(int ind) {
    DataStorage& d = Ctx().data;
    if (ind < 1 || ind >= kBossState) return;
    const QuestBoardLayout::QuestInfoPanel& win = ui_->info;
    win.picture.sprite = d.GetQuestPicture(ind);
    win.food.text = std::to_string(d.GetQuestFood(ind));
    win.name.text = NodeName(ind);
    win.reward.text = RewardText(ind);
    const bool bonus = IsBonus(ind);
    win.progress.track.shown = !bonus;
    if (!bonus) win.progress.Set(d.GetQuestClearRate(ind), ProgressText(d, ind));
    // Monster and collectible numbers share the quest's tens: 10 x quest + slot.
    // A bonus quest lists its one monster and its one drop.
    for (int i = 1; i <= 4; ++i)
        win.monsters[i - 1]->text =
            bonus ? (i == 1 ? d.GetMonsterName(ind * 10) : std::string()) : d.GetMonsterName(ind * 10 + i);
    for (int i = 1; i <= 6; ++i)
        win.drops[i - 1]->text = bonus ? (i == 1 ? d.GetDropItemName(ind * 10) : std::string()) : d.GetDropItemName(ind * 10 + i);
    win.modal.Show();
}

void QuestController::BtnQuestInfoClose() { ui_->info.modal.Hide(); }

// ---------------------------------------------------------------- notices and help

void QuestController::BtnEventClose() { ui_->event.modal.Hide(); }

void QuestController::BtnHelpOpen() {
    ui_->help.title.text = Ctx().data.Tr("- Help -", "- ヘルプ -");
    ui_->help.text.text = HelpText(Ctx().data);
    ui_->help.modal.Show();
}

void QuestController::BtnHelpClose() { ui_->help.modal.Hide(); }
