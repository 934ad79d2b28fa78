// SPDX-License-Identifier: MIT
#include "shell/home/HomeLayout.h"

#include <algorithm>

#include "kit/Dialogs.h"
#include "kit/NumberText.h"
#include "kit/ScreenFrame.h"

namespace HomeLayout {

const char* const kMoveButtonNames[kMoveButtons] = {"BtnBonus",    "BtnForest",      "BtnMine",
                                                    "BtnTraining", "BtnLuckyStatue", "BtnGuildShop"};

namespace {
using palette::kGold;
using palette::kParchment;
using palette::kWood;

// Where each decorative figure stands (fractions of the hall): 0..4 take
// turns at the counter, 5..7 by the fireplace, 8..10 are rare guests.
struct FigureSpot {
    float x, y;
};
constexpr FigureSpot kFigureSpots[kFigures] = {
    {0.50f, 0.60f}, {0.50f, 0.60f}, {0.50f, 0.60f}, {0.50f, 0.60f}, {0.50f, 0.60f},  // at the counter
    {0.28f, 0.36f}, {0.28f, 0.36f}, {0.28f, 0.36f},                                  // by the fire
    {0.74f, 0.34f},                                                                  // after the first day
    {0.86f, 0.40f},                                                                  // once the mine is open
    {0.64f, 0.72f},                                                                  // once the shop is built
};

struct FacilitySpot {
    float x, y, w, h;
    const char* sprite;
};
// Two rows, each tile of a row as tall as the others so their labels line up:
// the forest, the guild shop and the mine along the top; the training room
// and the statue on either side of the counter, clear of it and above the
// hearth.
constexpr FacilitySpot kFacilitySpots[kMoveButtons] = {
    {0.50f, 0.44f, 120, 96, "Guild/treasure_box"},  {0.17f, 0.84f, 180, 140, "Guild/move_05"},
    {0.83f, 0.84f, 180, 140, "Guild/move_07"},      {0.13f, 0.60f, 150, 130, "Guild/guild_home_step"},
    {0.87f, 0.60f, 150, 130, "Guild/guild_lucky1"}, {0.50f, 0.84f, 180, 140, "Guild/move_08"},
};
// A label may reach this far past its tile's sides, but never off the hall.
constexpr float kLabelReach = 24, kLabelEdge = 4;

// A button of the hall with its own label (the tree AddButton(name, " ")
// makes, with the label in hand).
Labelled LabelledButton(Widget& parent, const char* name, Look look) {
    Widget& b = parent.AddButton(name);
    b.look = look;
    Widget& text = b.AddText("Text", " ", 24).Fill(6);
    return {b, text};
}

Widget& AddTitle(Widget& win, float fromTop = 20) {
    Widget& t = win.AddText("TitleText", "", 32).Anchors(0, 1, 1, 1).Offsets(20, -fromTop - 56, -20, -fromTop);
    t.color = kGold;
    t.bold = true;
    return t;
}

// Three "name × amount" lines, each with its own picture (manastones, food,
// the item), and the closing remark: the reward shown by the maid and by
// the treasure box.
RewardBlock AddRewardBlock(Widget& parent, float top) {
    const char* const icons[] = {"ManaIcon", "FoodIcon", "ItemImage"};
    const char* const sprites[] = {"Icon/mana", "Icon/food1", ""};
    Widget* pictures[3];
    Widget* lines[3];
    for (int i = 0; i < 3; ++i) {
        const float y = top - 50.f * i;
        pictures[i] = &parent.AddImage(icons[i], sprites[i]).Anchors(0, 1, 0, 1).Offsets(60, y - 44, 104, y);
        lines[i] = &parent.AddText("ItemText" + std::to_string(i + 1), "", 26)
                        .Anchors(0, 1, 1, 1)
                        .Offsets(116, y - 44, -20, y)
                        .Align(TextAlign::Left);
    }
    Widget& got = parent.AddText("GetText", "", 26).Anchors(0, 1, 1, 1).Offsets(20, top - 210, -20, top - 165);
    return {*pictures[2], *lines[0], *lines[1], *lines[2], got};
}

MaidPanel BuildMaidPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "MaidPanel", 600, 760);
    Widget& win = modal.window;
    // The speech bubble holds either the boss reward or the facility news.
    // It is drawn first: its light veil must not lie over Selene and her name.
    Widget& bubble = win.AddPanel("Bubble").Anchors(0, 0, 1, 1).Offsets(16, 116, -16, -16);
    bubble.look = Look::Card;
    bubble.color = kParchment;
    bubble.color.a = 0.12f;
    win.AddImage("MaidImage", "Guild/maid").Anchors(0, 1, 0, 1).Offsets(20, -230, 190, -20);
    Widget& name = win.AddText("MaidName", "", 26).Anchors(0, 1, 0, 1).Offsets(20, -270, 190, -232).WithColor(kGold);
    Widget& quest = bubble.AddPanel("QuestPanel").Fill();
    quest.color = colors::Clear;
    // The news across the bubble under the maid, the reward below it.
    Widget& questTitle = quest.AddText("TitleText", "", 24).Anchors(0, 1, 1, 1).Offsets(16, -400, -16, -270);
    const RewardBlock reward = AddRewardBlock(quest, -410);
    quest.shown = false;
    Widget& facility = bubble.AddPanel("FacilityPanel").Fill();
    facility.color = colors::Clear;
    // The new place beside the maid, her words across the bubble below.
    Widget& picture = facility.AddImage("FacilityImage").Anchors(0, 1, 1, 1).Offsets(200, -230, -20, -20);
    Widget& text = facility.AddText("FacilityText", "", 26).Anchors(0, 1, 1, 1).Offsets(16, -420, -16, -280);
    facility.shown = false;
    Widget& close = kit::AddCloseButton(win, "BtnMaidClose");
    return {modal, name, quest, questTitle, reward, facility, picture, text, close};
}

EndConfPanel BuildEndConfPanel(Widget& root, std::function<void()> yes, std::function<void()> no) {
    // The texts depend on the food at hand: the controller writes them when it opens.
    const kit::ConfirmDialog panel = kit::AddConfirmDialog(
        root, "EndConfPanel",
        {.yes = " ", .no = " ", .onYes = std::move(yes), .onNo = std::move(no), .width = 560, .height = 420});
    panel.message.Anchors(0, 0.5f, 1, 1);
    Widget& food = panel.window.AddText("FoodText", "", 26).Anchors(0, 0.3f, 1, 0.5f).Offsets(24, 0, -24, 0);
    return {panel, food};
}

TreasurePanel BuildTreasurePanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "BonusPanel", 580, 480);
    Widget& title = AddTitle(modal.window);
    const RewardBlock reward = AddRewardBlock(modal.window, -100);
    Widget& close = kit::AddCloseButton(modal.window, "BtnBonusClose");
    return {modal, title, reward, close};
}

QuestBonusPanel BuildQuestBonusPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "AdsBonusPanel", 580, 560);
    Widget& win = modal.window;
    Widget& title = AddTitle(win);
    Widget& message = win.AddText("MsgText", "", 26).Anchors(0, 1, 1, 1).Offsets(20, -160, -20, -90);
    Widget& sub = win.AddPanel("SubPanel").Anchors(0, 1, 1, 1).Offsets(30, -360, -30, -170);
    sub.look = Look::Card;
    sub.color = kParchment;
    Widget& effects = sub.AddText("SubText", "", 26).Fill(12).WithColor(colors::DarkText);
    const Labelled yes = LabelledButton(win, "BtnYes", Look::PrimaryButton);
    yes.button.Anchors(0.06f, 0, 0.47f, 0).Offsets(0, 30, 0, 110);
    yes.text.fontSize = 26;
    const Labelled no = LabelledButton(win, "BtnNo", Look::SecondaryButton);
    no.button.Anchors(0.53f, 0, 0.94f, 0).Offsets(0, 30, 0, 110);
    no.text.fontSize = 26;
    return {modal, title, message, effects, yes, no};
}

GuildInfoPanel BuildGuildInfoPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddModal(root, "GuildInfoPanel", 600, 600);
    Widget& win = modal.window;
    Widget& title = AddTitle(win);
    Widget& picture = win.AddImage("RankImage").Anchors(0, 1, 0, 1).Offsets(236, -172, 326, -82);
    const char* names[] = {"RankText", "LevelText", "NumberText", "DaysText", "MonsterText", "RewardText"};
    Widget* lines[6];
    for (int i = 0; i < 6; ++i) {
        float y = -100.f - 58.f * i;
        // Only the rank's line shares its height with the rank picture.
        lines[i] =
            &win.AddText(names[i], "", 26).Anchors(0, 1, 1, 1).Offsets(30, y - 50, i == 0 ? -150 : -30, y).Align(TextAlign::Left);
    }
    Widget& close = kit::AddCloseButton(win, "BtnGuildInfoClose");
    return {modal, title, picture, *lines[0], *lines[1], *lines[2], *lines[3], *lines[4], *lines[5], close};
}

HelpPanel BuildHelpPanel(Widget& root) {
    const layout::ModalWindow modal = layout::AddHelpModal(root, 620, layout::kHelpMaxH);
    Widget& win = modal.window;
    Widget& title = AddTitle(win);
    Widget& text = win.AddText("HelpText", "", 22).Anchors(0, 0, 1, 1).Offsets(24, 120, -24, -90).Align(TextAlign::Left);
    text.valign = VAlign::Top;
    Widget& close = kit::AddCloseButton(win, "BtnHelpClose");
    return {modal, title, text, close};
}
}  // namespace

Hall BuildHall(Widget& hall) {
    // The hall's floor: planks, a rug under the counter, the hearth the
    // figures gather by; drawn as composed, a little dimmed behind the pictures.
    Widget& picture = hall.AddImage("HomeImage", "Back/home_hall").Fill();
    picture.color = Color::Rgb255(225, 215, 205);
    picture.preserveAspect = false;

    Widget& figureList = hall.AddPanel("CharaList").Fill();
    figureList.color = colors::Clear;
    Widget* figures[kFigures];
    for (int i = 0; i < kFigures; ++i) {
        const FigureSpot& s = kFigureSpots[i];
        figures[i] = &figureList.AddImage("Chara" + kit::TwoDigits(i), "Guild/figure" + kit::TwoDigits(i)).At(s.x, s.y, 120, 120);
        figures[i]->shown = false;
    }

    // The guild's counter: whoever stands at it is seen from the waist up.
    Widget& counter = hall.AddPanel("Counter").At(0.5f, 0.555f, 300, 60);
    counter.look = Look::DarkWindow;
    counter.color = Color::Rgb255(120, 78, 44);
    Widget& top = counter.AddPanel("CounterTop").Anchors(0, 1, 1, 1).Offsets(0, -14, 0, 0);
    top.look = Look::Ribbon;
    top.color = Color::Rgb255(168, 112, 62);

    Widget* buttons[kMoveButtons];
    Widget* labels[kMoveButtons] = {};
    for (int i = 0; i < kMoveButtons; ++i) {
        const FacilitySpot& s = kFacilitySpots[i];
        Widget& b = hall.AddButton(kMoveButtonNames[i], "").At(s.x, s.y, s.w, s.h);
        b.look = Look::Plain;
        b.sprite = s.sprite;
        b.shown = false;
        buttons[i] = &b;
        if (i > 0) {
            // Under the picture, not on its frame.
            const float left = s.x * layout::kCanvasW - s.w / 2, right = left + s.w;
            const float reachLeft = std::min(kLabelReach, left - kLabelEdge);
            const float reachRight = std::min(kLabelReach, layout::kCanvasW - kLabelEdge - right);
            // The statue's long name leans inwards rather than leaving the screen.
            const float shift = reachLeft < kLabelReach ? kLabelReach - reachLeft : 0;
            const float shiftIn = reachRight < kLabelReach ? kLabelReach - reachRight : 0;
            Widget& label = b.AddText("Text", "", 22)
                                .Anchors(0, 0, 1, 0)
                                .Offsets(-kLabelReach + shift - shiftIn, -40, kLabelReach + shift - shiftIn, -4);
            label.look = Look::Ribbon;
            label.bold = true;
            labels[i] = &label;
        }
    }
    auto facility = [&](int i) { return Labelled{*buttons[i], *labels[i]}; };

    // The home's own buttons, along the bottom of the hall.
    const Labelled member = LabelledButton(hall, "BtnMember", Look::SecondaryButton);
    member.button.Anchors(0.02f, 0.14f, 0.34f, 0.25f);
    const Labelled itemList = LabelledButton(hall, "BtnItemList", Look::SecondaryButton);
    itemList.button.Anchors(0.35f, 0.14f, 0.64f, 0.25f);
    const Labelled guildInfo = LabelledButton(hall, "BtnGuildInfo", Look::SecondaryButton);
    guildInfo.button.Anchors(0.02f, 0.02f, 0.34f, 0.13f);
    const Labelled help = LabelledButton(hall, "BtnHelpOpen", Look::SecondaryButton);
    help.button.Anchors(0.35f, 0.02f, 0.64f, 0.13f);
    const Labelled end = LabelledButton(hall, "BtnEndConf", Look::PrimaryButton);
    end.button.Anchors(0.66f, 0.02f, 0.98f, 0.25f);
    end.text.fontSize = 30;
    end.text.bold = true;

    Hall h{{},          *buttons[0], facility(1), facility(2), facility(3), facility(4),
           facility(5), member,      itemList,    guildInfo,   help,        end};
    std::copy(std::begin(figures), std::end(figures), h.figures);
    return h;
}

Panels BuildPanels(Widget& root, std::function<void()> endYes, std::function<void()> endNo) {
    MaidPanel maid = BuildMaidPanel(root);
    EndConfPanel endConf = BuildEndConfPanel(root, std::move(endYes), std::move(endNo));
    TreasurePanel treasure = BuildTreasurePanel(root);
    QuestBonusPanel questBonus = BuildQuestBonusPanel(root);
    GuildInfoPanel guildInfo = BuildGuildInfoPanel(root);
    HelpPanel help = BuildHelpPanel(root);
    return {maid, endConf, treasure, questBonus, guildInfo, help};
}

void Localize(const Hall& hall, const MaidPanel& maid, const DataStorage& d) {
    hall.forest.text.text = d.Tr("Forest", "恵みの森");
    hall.mine.text.text = d.Tr("Mine", "モエレ鉱山");
    hall.member.text.text = d.Tr("Guild dormitory", "ギルド宿舎");
    hall.member.text.fontSize = d.IsJapanese() ? 24 : 22;
    hall.itemList.text.text = d.Tr("Item list", "アイテム倉庫");
    hall.guildInfo.text.text = d.Tr("Guild info", "ギルド情報");
    hall.training.text.text = d.Tr("Training room", "訓練部屋");
    hall.statue.text.text = d.Tr("Mysterious statue", "謎の像");
    hall.endDay.text.text = d.Tr("End of\nthe day", "一日の\n終わり");
    hall.guildShop.text.text = d.Tr("Guild shop", "ギルド商店");
    hall.help.text.text = d.Tr("Help", "ヘルプ");
    maid.name.text = d.Tr("Selene", "セレネ");
}

}  // namespace HomeLayout
