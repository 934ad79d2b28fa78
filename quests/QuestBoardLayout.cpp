// SPDX-License-Identifier: MIT
#include "quests/QuestBoardLayout.h"

#include "kit/Dialogs.h"
#include "kit/ScrollBar.h"
#include "state/GameNumbers.h"

namespace QuestBoardLayout {
namespace {

using palette::kGold;
using palette::kParchment;
using palette::kWood;

// Returns the widget so that callers can chain anchors and offsets onto it.
Widget& LeftText(Widget& parent, const std::string& name, int size, Color color) {
    Widget& t = parent.AddText(name, "", size).Align(TextAlign::Left).WithColor(color);
    return t;
}

Widget& AddFood(Widget& parent, float right, float bottom, float top, int size) {
    parent.AddImage("FoodIcon", "Icon/food1").Anchors(1, 1, 1, 1).Offsets(right - 150, bottom, right - 150 + (top - bottom), top);
    Widget& food =
        parent.AddText("FoodCnt", "", size).Anchors(1, 1, 1, 1).Offsets(right - 150 + (top - bottom) + 4, bottom, right, top);
    food.align = TextAlign::Left;
    return food;
}

}  // namespace

Board BuildBoard(Widget& content) {
    Widget& boss = content.AddButton("ButtonBoss").Anchors(0, 1, 1, 1).Offsets(12, -kBossButtonHeight, -12, -8);
    boss.look = Look::Card;
    boss.color = palette::kRibbon;
    boss.AddImage("Picture", "Icon/btn_boss").Anchors(0, 0.5f, 0, 0.5f).Offsets(10, -48, 106, 48);
    Widget& bossName =
        boss.AddText("Name", "", 30).Anchors(0, 0.5f, 1, 1).Offsets(120, 0, -12, -6).Align(TextAlign::Left).WithColor(kGold);
    bossName.bold = true;
    Widget& bossJoin = boss.AddText("Join", "", 24).Anchors(0, 0, 1, 0.5f).Offsets(120, 6, -12, 0).Align(TextAlign::Left);
    boss.shown = false;

    Widget& list = content.AddScroll("QuestList").Fill();
    kit::AddScrollBar(list);
    Widget& items = *list.Content();
    items.padding = 12;
    items.spacing = 10;
    Board board{{boss, bossName, bossJoin}, list, items, {}};
    for (int q = game::kFirstBonusQuest; q <= game::kLastBonusQuest; ++q) {
        board.bonus.push_back(AddQuestNode(items, "QuestNode" + std::to_string(q), q));
        board.bonus.back().node.shown = false;
    }
    return board;
}

QuestNode AddQuestNode(Widget& list, const std::string& name, int questNo) {
    Widget& node = list.AddButton(name);
    node.look = Look::Card;
    node.color = kParchment;
    node.preferredSize = kNodeHeight;
    Widget& info = node.AddButton("BtnInfo").Anchors(0, 0.5f, 0, 0.5f).Offsets(10, -64, 138, 64);
    info.look = Look::Plain;
    const float x0 = 150;
    Widget& title = LeftText(node, "Name", 28, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(x0, -46, -12, -8);
    title.bold = true;
    Widget& reward = LeftText(node, "Reward", 24, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(x0, -80, -160, -48);
    Widget& food = AddFood(node, -12, -80, -48, 24);
    food.color = colors::DarkText;
    Widget& join = LeftText(node, "Join", 24, colors::DarkText).Anchors(0, 1, 1, 1).Offsets(x0, -114, -12, -82);
    const kit::ProgressBar progress = kit::BuildProgressBar(node);
    progress.track.Anchors(0, 0, 1, 0).Offsets(x0, 10, -12, 46);
    return {node, info, title, reward, food, join, progress, questNo};
}

SelectionPanel BuildSelectionPanel(Widget& root) {
    Widget& panel = root.AddPanel("ConfPanel").Anchors(0, layout::kBottomBar, 1, 1).Offsets(0, 0, 0, -layout::kStatusBarH);
    panel.look = Look::DarkWindow;
    panel.color = kWood;
    panel.shown = false;
    Widget& picture = panel.AddImage("Picture").Anchors(0, 1, 0, 1).Offsets(16, -156, 156, -16);
    Widget& name = LeftText(panel, "Name", 30, kGold).Anchors(0, 1, 1, 1).Offsets(170, -64, -16, -16);
    name.bold = true;
    Widget& reward = LeftText(panel, "Reward", 24, colors::White).Anchors(0, 1, 1, 1).Offsets(170, -108, -16, -70);
    Widget& food = AddFood(panel, -16, -150, -112, 24);
    Widget& title = panel.AddText("Title", "", 24).Anchors(0, 1, 1, 1).Offsets(16, -236, -16, -164);
    Widget& members = panel.AddScroll("MemberList").Anchors(0, 0, 1, 1).Offsets(10, 110, -10, -244);
    members.Content()->spacing = 6;
    Widget& close = kit::AddCloseButton(panel).Offsets(-150, 18, 150, 94);
    return {panel, picture, name, reward, food, title, members, close};
}

SelectRow AddSelectRow(Widget& memberList, const std::string& name) {
    Widget& row = memberList.AddPanel(name);
    row.color = colors::Clear;
    row.preferredSize = kSelectRowHeight;
    SelectRow built{row, {}};
    for (int i = 0; i < kTilesPerRow; ++i) {
        Widget& p = row.Add(std::make_unique<Widget>("Panel" + std::to_string(i + 1), WidgetKind::Button))
                        .Anchors(i * 0.25f, 0, (i + 1) * 0.25f, 1)
                        .Offsets(5, 4, -5, -4);
        built.tiles.push_back(kit::BuildMemberTile(p));
    }
    return built;
}

StatePanel BuildStatePanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "StatePanel", 600, 900);
    const kit::MemberCard card = kit::BuildMemberCard(modal.window);
    return {modal, card, kit::AddCloseButton(modal.window)};
}

QuestInfoPanel BuildQuestInfoPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "QuestInfoPanel", 600, 800);
    Widget& win = modal.window;
    Widget& title = win.AddText("Title", "", 32).Anchors(0, 1, 1, 1).Offsets(16, -70, -16, -14).WithColor(kGold);
    title.bold = true;
    Widget& picture = win.AddImage("Picture").Anchors(0, 1, 0, 1).Offsets(20, -220, 150, -90);
    Widget& name = LeftText(win, "Name", 28, colors::White).Anchors(0, 1, 1, 1).Offsets(166, -134, -16, -90);
    name.bold = true;
    Widget& food = AddFood(win, -16, -180, -144, 24);
    const kit::ProgressBar progress = kit::BuildProgressBar(win);
    progress.track.Anchors(0, 1, 1, 1).Offsets(166, -222, -20, -188);
    Widget& monsterTitle = LeftText(win, "MonsterTitle", 26, kGold).Anchors(0, 1, 1, 1).Offsets(24, -280, -16, -240);
    Widget* monsters[4];
    for (int i = 0; i < 4; ++i) {
        float x = i % 2 == 0 ? 0 : 0.5f, top = -284 - 44 * (i / 2);
        monsters[i] = &LeftText(win, "Monster" + std::to_string(i + 1), 24, colors::White)
                           .Anchors(x, 1, x + 0.5f, 1)
                           .Offsets(36, top - 40, -8, top);
    }
    Widget& dropTitle = LeftText(win, "DropTitle", 26, kGold).Anchors(0, 1, 1, 1).Offsets(24, -424, -16, -384);
    Widget* drops[6];
    for (int i = 0; i < 6; ++i) {
        float x = i % 2 == 0 ? 0 : 0.5f, top = -428 - 44 * (i / 2);
        drops[i] = &LeftText(win, "Drop" + std::to_string(i + 1), 24, colors::White)
                        .Anchors(x, 1, x + 0.5f, 1)
                        .Offsets(36, top - 40, -8, top);
    }
    Widget& reward = LeftText(win, "Reward", 26, colors::White).Anchors(0, 1, 1, 1).Offsets(24, -620, -16, -576);
    Widget& close = kit::AddCloseButton(win);
    return {modal,        title,
            picture,      name,
            food,         progress,
            monsterTitle, {monsters[0], monsters[1], monsters[2], monsters[3]},
            dropTitle,    {drops[0], drops[1], drops[2], drops[3], drops[4], drops[5]},
            reward,       close};
}

EventPanel BuildEventPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "EventPanel", 560, 420);
    Widget& message = modal.window.AddText("MsgText", "", 28).Anchors(0, 0, 1, 1).Offsets(24, 120, -24, -24);
    return {modal, message, kit::AddCloseButton(modal.window)};
}

HelpPanel BuildHelpPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddHelpModal(root, 600, 780);
    Widget& win = modal.window;
    Widget& title = win.AddText("Title", "", 32).Anchors(0, 1, 1, 1).Offsets(16, -74, -16, -16).WithColor(kGold);
    title.bold = true;
    Widget& text = win.AddText("Text", "", 26).Anchors(0, 0, 1, 1).Offsets(28, 120, -28, -90);
    text.align = TextAlign::Left;
    text.valign = VAlign::Top;
    return {modal, title, text, kit::AddCloseButton(win)};
}

Widgets Build(Widget& content, Widget& root) {
    Board board = BuildBoard(content);
    SelectionPanel selection = BuildSelectionPanel(root);
    StatePanel state = BuildStatePanel(root);
    QuestInfoPanel info = BuildQuestInfoPanel(root);
    EventPanel event = BuildEventPanel(root);
    HelpPanel help = BuildHelpPanel(root);
    return {std::move(board), selection, state, info, event, help};
}

}  // namespace QuestBoardLayout
