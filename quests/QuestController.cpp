// SPDX-License-Identifier: MIT
#include "quests/QuestController.h"

#include <algorithm>

#include "kit/Scenes.h"
#include "quests/QuestBoardLayout.h"
#include "quests/BossCall.h"
#include "kit/Dialogs.h"
#include "kit/MemberCard.h"
#include "kit/NumberText.h"
#include "kit/ProgressBar.h"
#include "kit/TouchJudge.h"
#include "state/MemberData.h"
#include "state/MemberDisplay.h"
#include "state/QuestCatalogue.h"

namespace {

using game::kFirstBonusQuest;
using game::kLastBonusQuest;
using kit::TwoDigits;
constexpr int kPanelsPerRow = 4;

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
    Widget& title = root.Child("PlaceTitle");
    Widget& help = title.AddButton("BtnHelp", "?", [this] { BtnHelpOpen(); }).Anchors(1, 0.5f, 1, 0.5f).Offsets(-66, -28, -10, 28);
    help.look = Look::SecondaryButton;

    QuestBoardLayout::BuildBoard(Content());
    Widget& boss = root.Child("ButtonBoss");
    boss.onClick = [this] { BtnSelectQuest(kBossState); };
    for (int q = kFirstBonusQuest; q <= kLastBonusQuest; ++q) {
        Widget& node = root.Child("QuestNode" + std::to_string(q));
        node.onClick = [this, q] { BtnSelectQuest(q); };
        node.Child("BtnInfo").onClick = [this, q] { BtnQuestInfo(q); };
        node.Child("BtnInfo").sprite = d.GetQuestPicture(q);
        node.Child("ProgressBar").shown = false;
    }

    QuestBoardLayout::BuildSelectionPanel(root);
    QuestBoardLayout::BuildStatePanel(root);
    QuestBoardLayout::BuildQuestInfoPanel(root);
    QuestBoardLayout::BuildEventPanel(root);
    QuestBoardLayout::BuildHelpPanel(root);

    // Each panel over the board, with what its close button does. The
    // details share their name with the status bar: reach them through their window.
    const std::pair<const char*, void (QuestController::*)()> kPanels[] = {
        {"ConfPanel/BtnClose", &QuestController::BtnQuestClose},
        {"StatePanel/Window/BtnClose", &QuestController::BtnStateClose},
        {"QuestInfoPanel/Window/BtnClose", &QuestController::BtnQuestInfoClose},
        {"EventPanel/Window/BtnClose", &QuestController::BtnEventClose},
        {"HelpPanel/Window/BtnClose", &QuestController::BtnHelpClose},
    };
    for (const auto& [path, close] : kPanels) {
        Widget& button = root.Child(path);
        Widget& panel = path[0] == 'C' ? *button.parent : *button.parent->parent;
        Overlay(panel);
        // A named copy: a lambda may not capture a structured binding everywhere.
        const auto handler = close;
        kit::WireCloseButton(button, d, [this, handler] { (this->*handler)(); });
    }
    Widget& info = QuestBoardLayout::Window(root, "QuestInfoPanel");
    info.Child("Title").text = d.Tr("- Quest information -", "- クエスト情報 -");
    info.Child("MonsterTitle").text = d.Tr("Monster : ", "出現モンスター：");
    info.Child("DropTitle").text = d.Tr("Drop items : ", "ドロップアイテム：");
}

void QuestController::OnOpened() {
    DataStorage& d = Ctx().data;
    Widget& root = Root();
    root.Child("ButtonBoss").shown = false;
    for (const char* panel : {"ConfPanel", "QuestInfoPanel", "EventPanel", "HelpPanel"}) root.Child(panel).shown = false;
    // The details share their name with the status bar: reach them through their window.
    QuestBoardLayout::Window(root, "StatePanel").parent->shown = false;

    if (ConsumeFirstHelp("[Quest]")) BtnHelpOpen();

    CallBoss();
    if (d.QuestBoss > 0) {
        Widget& boss = root.Child("ButtonBoss");
        boss.shown = true;
        boss.Child("Name").text = d.GetBossName(d.QuestBoss);
        boss.Child("Join").text = ParticipantText(kBossState);
        root.Child("QuestList").offsetMax.y = -(QuestBoardLayout::kBossButtonHeight + 8);
    }

    BuildQuestList();
    SelectFlg = 0;
    SelectID = 0;
    SelectQuest = 0;
    touch_ = kit::TouchJudge(kTapSlop);
    pushFlg = false;
    pushTime = kLongPress;
}

// Once the newest quest's progress is full, its boss appears (only if no boss
// is waiting and this one has not been beaten yet).
void QuestController::CallBoss() {
    DataStorage& d = Ctx().data;
    if (!CallDueBoss(d)) return;
    Ctx().audio.PlaySound("se_notice", d.sound_volume);
    const std::string name = d.GetQuestName(d.QuestBoss);
    QuestBoardLayout::Window(Root(), "EventPanel").Child("MsgText").text =
        d.IsJapanese() ? name + "に\nボスが出現しました。\n討伐をお願いします。"
                       : "A boss appeared in\n" + name + ".\nPlease to subdue the boss.";
    Root().Child("EventPanel").shown = true;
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
    Widget& items = *Root().Child("QuestList").Content();
    for (int q = kFirstBonusQuest; q <= kLastBonusQuest; ++q) items.Child("QuestNode" + std::to_string(q)).shown = false;
    if (d.QuestBonusCnt <= 0) {
        // An unknown bonus number offers the last bonus quest.
        const int bonus = (d.QuestBonusNo == kFirstBonusQuest || d.QuestBonusNo == kFirstBonusQuest + 1) ? d.QuestBonusNo
                                                                                                      : kLastBonusQuest;
        FillBonusNode(bonus);
    }
    // Newest first; a damaged QuestListMax cannot list more quests than exist.
    const int newest = std::min(d.QuestListMax, QuestCatalogue::kRegularQuestCount);
    for (int q = newest; q >= 1; --q) {
        Widget& node = QuestBoardLayout::AddQuestNode(items, "QuestNode" + TwoDigits(q));
        node.onClick = [this, q] { BtnSelectQuest(q); };
        node.Child("BtnInfo").onClick = [this, q] { BtnQuestInfo(q); };
        FillQuestNode(node, q);
    }
}

void QuestController::FillNodeTexts(Widget& node, int questNo) {
    node.Child("Name").text = NodeName(questNo);
    node.Child("Reward").text = RewardText(questNo);
    node.Child("FoodCnt").text = std::to_string(Ctx().data.GetQuestFood(questNo));
    node.Child("Join").text = ParticipantText(questNo);
}

void QuestController::FillBonusNode(int questNo) {
    Widget& node = Root().Child("QuestNode" + std::to_string(questNo));
    node.shown = true;
    FillNodeTexts(node, questNo);
}

void QuestController::FillQuestNode(Widget& node, int questNo) {
    DataStorage& d = Ctx().data;
    node.Child("BtnInfo").sprite = d.GetQuestPicture(questNo);
    FillNodeTexts(node, questNo);
    kit::SetProgress(node.Child("ProgressBar"), d.GetQuestClearRate(questNo), ProgressText(d, questNo));
}

void QuestController::RewriteParticipants() {
    Widget& items = *Root().Child("QuestList").Content();
    for (auto& node : items.children) {
        if (!node->shown || node->name.rfind("QuestNode", 0) != 0) continue;
        node->Child("Join").text = ParticipantText(std::stoi(node->name.substr(9)));
    }
    Widget& boss = Root().Child("ButtonBoss");
    if (boss.shown) boss.Child("Join").text = ParticipantText(kBossState);
}

// ---------------------------------------------------------------- selection panel

void QuestController::BtnSelectQuest(int Sel) {
    DataStorage& d = Ctx().data;
    Widget& panel = Root().Child("ConfPanel");
    panel.shown = true;
    panel.Child("FoodCnt").text = std::to_string(d.GetQuestFood(Sel));
    if (Sel < kBossState) {
        panel.Child("Picture").sprite = d.GetQuestPicture(Sel);
        panel.Child("Title").text =
            d.Tr("Please choose a member to receive the quest.", "クエストを受けるメンバーを選んでください。");
        panel.Child("Name").text = NodeName(Sel);
        panel.Child("Reward").text = RewardText(Sel);
    } else {
        panel.Child("Picture").sprite = "Icon/btn_boss";
        panel.Child("Name").text = d.GetBossName(d.QuestBoss);
        panel.Child("Title").text = d.Tr("Please choose up to 5 members to receive the quest.",
                                         "クエストを受けるメンバーを５名まで選んでください。");
        panel.Child("Reward").text = d.Tr("Boss Battle", "ボス討伐クエスト");
    }
    BuildSelectRows(Sel);
}

void QuestController::BuildSelectRows(int Sel) {
    openQuest_ = Sel;
    Widget& list = Root().Child("ConfPanel/MemberList");
    Widget& rows = *list.Content();
    rows.ClearChildren();
    list.scroll = 0;
    const int members = static_cast<int>(Ctx().data.Guild_Member_ID.size());
    for (int r = 0; r * kPanelsPerRow < members; ++r) {
        Widget& row = QuestBoardLayout::AddSelectRow(rows, "SelectNode" + TwoDigits(r));
        for (int i = 0; i < kPanelsPerRow; ++i) FillMemberPanel(row.Child("Panel" + std::to_string(i + 1)), r * kPanelsPerRow + i, Sel);
    }
}

void QuestController::FillMemberPanel(Widget& panel, int ind, int Sel) {
    DataStorage& d = Ctx().data;
    if (ind >= static_cast<int>(d.Guild_Member_ID.size()) || ind >= static_cast<int>(d.Guild_Member_State.size())) {
        panel.shown = false;
        return;
    }
    // A missing record shows as a constructed one: level 1.
    const MemberData m = LoadMemberOrDefault(Ctx().save, d.Guild_Member_ID[ind]);
    if (!MemberDisplay::IsListed(m)) {
        panel.shown = false;
        return;
    }
    kit::FillMemberTile(panel, m, d);
    SelectNodeEventTrigger& trigger = SelectNodeEventTrigger::AttachTo(panel, this);
    trigger.Sel = Sel;
    trigger.num = ind;
    DrawQuestIcon(ind);
}

Widget& QuestController::SelectPanel(int ind) {
    return Root().Child("ConfPanel/MemberList/Content/SelectNode" + TwoDigits(ind / kPanelsPerRow) + "/Panel" +
                        std::to_string(ind % kPanelsPerRow + 1));
}

void QuestController::DrawQuestIcon(int ind) {
    const std::int32_t state = Ctx().data.Guild_Member_State[ind];
    std::string sprite = "Others/NoneImage";
    if (state >= kBossState) sprite = "Icon/btn_boss";
    else if (state >= 1) sprite = Ctx().data.GetQuestPicture(state);
    Widget& panel = SelectPanel(ind);
    panel.Child("Quest").sprite = sprite;
    // Members on the quest being chosen for stand out; any boss state is the boss party.
    const bool chosen = state != game::kWaiting && (state == openQuest_ || (state >= kBossState && openQuest_ >= kBossState));
    kit::HighlightMemberTile(panel, chosen);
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
    if (Root().Child("ConfPanel").shown) DrawQuestIcon(ind);
    // The waiting count and food cost follow each toggle, not only the closing.
    Status().RefreshMembers();
    Ctx().audio.PlaySound("se_select", d.sound_volume);
}

void QuestController::BtnQuestClose() {
    Widget& panel = Root().Child("ConfPanel");
    panel.Child("MemberList").Content()->ClearChildren();
    panel.shown = false;
    RewriteParticipants();
    Status().RefreshMembers();
}

// ---------------------------------------------------------------- touch

void QuestController::NodePushDown(int Sel, int ind) {
    SelectID = ind;
    SelectQuest = Sel;
    pushFlg = true;
    SelectFlg = 1;
}

void QuestController::NodePushUP() {
    pushFlg = false;
    pushTime = kLongPress;
}

void QuestController::Update(float dt) { ExamineTouch(dt); }

void QuestController::ExamineTouch(float dt) {
    switch (touch_.Read(Ctx().input.touch)) {
        case kit::TouchJudge::Event::Wandered: SelectFlg = 0; break;  // a scroll of the list
        case kit::TouchJudge::Event::Released:
            if (SelectFlg == 1 && SelectQuest >= 0 && SelectID >= 0 && touch_.Tap()) {
                SelectFlg = 0;
                // The rows are gone once the panel is closed; a late release toggles nothing.
                if (Root().Child("ConfPanel").shown) BtnSelectQuestMember(SelectQuest, SelectID);
            }
            break;
        default: break;
    }
    if (pushFlg) {
        pushTime -= dt;
        if (pushTime <= 0 && SelectFlg <= 1 && touch_.Still()) {
            SelectFlg = 2;
            OpenMemberState(SelectID);
        }
    }
}

// ---------------------------------------------------------------- member details

void QuestController::OpenMemberState(int ind) {
    DataStorage& d = Ctx().data;
    if (ind < 0 || ind >= static_cast<int>(d.Guild_Member_ID.size())) return;
    const MemberData m = LoadMemberOrDefault(Ctx().save, d.Guild_Member_ID[ind]);
    Widget& win = QuestBoardLayout::Window(Root(), "StatePanel");
    kit::FillMemberCard(win, m, d);
    win.parent->shown = true;
}

void QuestController::BtnStateClose() {
    Root().Child("StatePanel/Window").parent->shown = false;
    SelectFlg = 0;
}

// ---------------------------------------------------------------- quest information

void QuestController::BtnQuestInfo(int ind) {
    DataStorage& d = Ctx().data;
    if (ind < 1 || ind >= kBossState) return;
    Widget& win = QuestBoardLayout::Window(Root(), "QuestInfoPanel");
    win.Child("Picture").sprite = d.GetQuestPicture(ind);
    win.Child("FoodCnt").text = std::to_string(d.GetQuestFood(ind));
    win.Child("Name").text = NodeName(ind);
    win.Child("Reward").text = RewardText(ind);
    const bool bonus = IsBonus(ind);
    Widget& bar = win.Child("ProgressBar");
    bar.shown = !bonus;
    if (!bonus) kit::SetProgress(bar, d.GetQuestClearRate(ind), ProgressText(d, ind));
    // Monster and collectible numbers share the quest's tens: 10 x quest + slot.
    // A bonus quest lists its one monster and its one drop.
    for (int i = 1; i <= 4; ++i)
        win.Child("Monster" + std::to_string(i)).text =
            bonus ? (i == 1 ? d.GetMonsterName(ind * 10) : std::string()) : d.GetMonsterName(ind * 10 + i);
    for (int i = 1; i <= 6; ++i)
        win.Child("Drop" + std::to_string(i)).text =
            bonus ? (i == 1 ? d.GetDropItemName(ind * 10) : std::string()) : d.GetDropItemName(ind * 10 + i);
    win.parent->shown = true;
}

void QuestController::BtnQuestInfoClose() { Root().Child("QuestInfoPanel").shown = false; }

// ---------------------------------------------------------------- notices and help

void QuestController::BtnEventClose() { Root().Child("EventPanel").shown = false; }

void QuestController::BtnHelpOpen() {
    Widget& win = QuestBoardLayout::Window(Root(), "HelpPanel");
    win.Child("Title").text = Ctx().data.Tr("- Help -", "- ヘルプ -");
    win.Child("Text").text = HelpText(Ctx().data);
    win.parent->shown = true;
}

void QuestController::BtnHelpClose() { Root().Child("HelpPanel").shown = false; }

