// SPDX-License-Identifier: MIT
#include "kit/LevelUpPanels.h"

#include "kit/Palette.h"

namespace level_up_panels {

namespace {
Widget& Label(Widget& parent, const std::string& name, int size, Color color = colors::White) {
    return parent.AddText(name, "", size).WithColor(color);
}

CostLines Lines(Widget& parent, const std::string& material, float bottom) {
    parent.AddImage("MoneyImage", "Icon/money").Anchors(0, 0, 0, 0).Offsets(30, bottom, 90, bottom + 60);
    Widget& money =
        Label(parent, "MoneyText", 28).Anchors(0, 0, 0.55f, 0).Offsets(96, bottom, 0, bottom + 60).Align(TextAlign::Left);
    parent.AddImage("MaterialImage", material).Anchors(0.55f, 0, 0.55f, 0).Offsets(10, bottom, 70, bottom + 60);
    Widget& held =
        Label(parent, "MaterialText", 28).Anchors(0.55f, 0, 1, 0).Offsets(76, bottom, -10, bottom + 60).Align(TextAlign::Left);
    return {money, held};
}

LevelButton AddLevelButton(Widget& win, const std::string& name, float top, const std::string& material) {
    Widget& b = win.AddButton(name).Anchors(0, 1, 1, 1).Offsets(24, top - 260, -24, top);
    b.look = Look::SecondaryButton;
    Widget& title = Label(b, "Title", 26, palette::kGold).Anchors(0, 1, 1, 1).Offsets(16, -58, -16, -8);
    title.bold = true;
    Widget& text = Label(b, "Text", 24).Anchors(0, 1, 1, 1).Offsets(16, -116, -16, -60);
    Widget& necessary = Label(b, "Necessary", 22).Anchors(0, 0, 1, 0).Offsets(20, 92, -16, 132).Align(TextAlign::Left);
    return {b, title, text, necessary, Lines(b, material, 20)};
}
}  // namespace

SiteBar AddSiteBar(Widget& content, const std::string& panelName, const std::string& materialSprite) {
    Widget& counter = content.AddPanel(panelName).Anchors(0, 1, 0, 1).Offsets(12, -76, 352, -8);
    counter.look = Look::DarkWindow;
    counter.color = palette::kWood;
    counter.AddImage("Image", materialSprite).Anchors(0, 0, 0, 1).Offsets(6, 4, 66, -4);
    Widget& name =
        Label(counter, "NameText", 22, palette::kGold).Anchors(0, 0.5f, 1, 1).Offsets(72, 0, -8, -2).Align(TextAlign::Left);
    Widget& count = Label(counter, "CountText", 26).Anchors(0, 0, 1, 0.55f).Offsets(72, 2, -12, 0).Align(TextAlign::Right);

    const kit::LabelledButton level = kit::AddLabelledButton(content, "BtnLevelUp", " ", 26);
    level.button.Anchors(1, 1, 1, 1).Offsets(-276, -76, -84, -8);
    const kit::LabelledButton help = kit::AddLabelledButton(content, "BtnHelpOpen", "?", 34);
    help.button.Anchors(1, 1, 1, 1).Offsets(-76, -76, -8, -8);
    help.button.look = Look::SecondaryButton;
    return {counter, name, count, level, help};
}

Panels Build(Widget& root, const DataStorage& data, LevelUpPanelSpec ask) {
    const layout::ModalWindow modal = layout::AddModal(root, "LevelUpPanel", 600, 800);
    Widget& lv = modal.window;
    Widget& title = Label(lv, "TitleText", 30, palette::kGold).Anchors(0, 1, 1, 1).Offsets(16, -84, -16, -20);
    title.bold = true;
    auto onLevel = ask.onLevel;
    const LevelButton first = AddLevelButton(lv, "BtnLevelUp1", -100, ask.materialSprite);
    first.button.onClick = [onLevel] { onLevel(1); };
    const LevelButton second = AddLevelButton(lv, "BtnLevelUp2", -380, ask.materialSprite);
    second.button.onClick = [onLevel] { onLevel(2); };
    Widget& close = kit::AddCloseButton(lv, data, ask.onClose, "BtnLevelUpClose");

    const kit::ConfirmDialog conf = kit::AddConfirmDialog(root, "LevelUpConfPanel",
                                                          {.title = " ",
                                                           .yes = data.Tr("LevelUp", "レベルアップ"),
                                                           .no = data.Tr("Close", "やめる"),
                                                           .onYes = ask.onAccept,
                                                           .onNo = ask.onCancel,
                                                           .width = 580,
                                                           .height = 440});
    conf.message.Anchors(0, 1, 1, 1).Offsets(24, -150, -24, -80);
    conf.message.fontSize = 24;
    Widget& necessary =
        Label(conf.window, "Necessary", 24).Anchors(0, 1, 1, 1).Offsets(40, -200, -24, -156).Align(TextAlign::Left);
    const CostLines cost = Lines(conf.window, ask.materialSprite, 140);
    return {{modal, title, {first, second}, close}, {conf, necessary, cost}};
}

}  // namespace level_up_panels
