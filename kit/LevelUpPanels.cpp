// SPDX-License-Identifier: MIT
#include "kit/LevelUpPanels.h"

#include "kit/Dialogs.h"
#include "kit/Palette.h"
#include "kit/ScreenFrame.h"

namespace level_up_panels {

namespace {
Widget& Label(Widget& parent, const std::string& name, int size, Color color = colors::White) {
    return parent.AddText(name, "", size).WithColor(color);
}

void Lines(Widget& parent, const std::string& material, float bottom) {
    parent.AddImage("MoneyImage", "Icon/money").Anchors(0, 0, 0, 0).Offsets(30, bottom, 90, bottom + 60);
    Label(parent, "MoneyText", 28).Anchors(0, 0, 0.55f, 0).Offsets(96, bottom, 0, bottom + 60).Align(TextAlign::Left);
    parent.AddImage("MaterialImage", material).Anchors(0.55f, 0, 0.55f, 0).Offsets(10, bottom, 70, bottom + 60);
    Label(parent, "MaterialText", 28).Anchors(0.55f, 0, 1, 0).Offsets(76, bottom, -10, bottom + 60).Align(TextAlign::Left);
}

Widget& LevelButton(Widget& win, const std::string& name, float top, const std::string& material) {
    Widget& b = win.AddButton(name).Anchors(0, 1, 1, 1).Offsets(24, top - 260, -24, top);
    b.look = Look::SecondaryButton;
    Label(b, "Title", 26, palette::kGold).Anchors(0, 1, 1, 1).Offsets(16, -58, -16, -8).bold = true;
    Label(b, "Text", 24).Anchors(0, 1, 1, 1).Offsets(16, -116, -16, -60);
    Label(b, "Necessary", 22).Anchors(0, 0, 1, 0).Offsets(20, 92, -16, 132).Align(TextAlign::Left);
    Lines(b, material, 20);
    return b;
}
}  // namespace

void AddSiteBar(Widget& content, const std::string& panelName, const std::string& materialSprite) {
    Widget& counter = content.AddPanel(panelName).Anchors(0, 1, 0, 1).Offsets(12, -76, 352, -8);
    counter.look = Look::DarkWindow;
    counter.color = palette::kWood;
    counter.AddImage("Image", materialSprite).Anchors(0, 0, 0, 1).Offsets(6, 4, 66, -4);
    Label(counter, "NameText", 22, palette::kGold).Anchors(0, 0.5f, 1, 1).Offsets(72, 0, -8, -2).Align(TextAlign::Left);
    Label(counter, "CountText", 26).Anchors(0, 0, 1, 0.55f).Offsets(72, 2, -12, 0).Align(TextAlign::Right);

    Widget& level = content.AddButton("BtnLevelUp", " ").Anchors(1, 1, 1, 1).Offsets(-276, -76, -84, -8);
    level.Child("Text").fontSize = 26;
    Widget& help = content.AddButton("BtnHelpOpen", "?").Anchors(1, 1, 1, 1).Offsets(-76, -76, -8, -8);
    help.look = Look::SecondaryButton;
    help.Child("Text").fontSize = 34;
}

Widget& Build(Widget& root, const DataStorage& data, LevelUpPanelSpec ask) {
    Widget& lv = layout::AddModalWindow(root, "LevelUpPanel", 600, 800);
    Label(lv, "TitleText", 30, palette::kGold).Anchors(0, 1, 1, 1).Offsets(16, -84, -16, -20).bold = true;
    auto onLevel = ask.onLevel;
    LevelButton(lv, "BtnLevelUp1", -100, ask.materialSprite).onClick = [onLevel] { onLevel(1); };
    LevelButton(lv, "BtnLevelUp2", -380, ask.materialSprite).onClick = [onLevel] { onLevel(2); };
    kit::AddCloseButton(lv, data, ask.onClose, "BtnLevelUpClose");

    ConfirmSpec confirm;
    confirm.title = " ";
    confirm.yes = data.Tr("LevelUp", "レベルアップ");
    confirm.no = data.Tr("Close", "やめる");
    confirm.onYes = ask.onAccept;
    confirm.onNo = ask.onCancel;
    confirm.width = 580;
    confirm.height = 440;
    Widget& conf = kit::AddConfirmDialog(root, "LevelUpConfPanel", std::move(confirm)).window;
    conf.Child("MsgText").Anchors(0, 1, 1, 1).Offsets(24, -150, -24, -80);
    conf.Child("MsgText").fontSize = 24;
    Label(conf, "Necessary", 24).Anchors(0, 1, 1, 1).Offsets(40, -200, -24, -156).Align(TextAlign::Left);
    Lines(conf, ask.materialSprite, 140);
    return *lv.parent;
}

}  // namespace level_up_panels
