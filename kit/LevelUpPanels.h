// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>

#include "kit/Dialogs.h"
#include "kit/LabelledButton.h"
#include "kit/ScreenFrame.h"
#include "platform/Widget.h"
#include "state/DataStorage.h"

// The extension panels of the production sites (the forest and the mine):
// a panel with two level buttons, each with its title, description,
// "Necessary" and a money line and a material line, and the confirmation
// of one purchase. Both are hidden shades over the whole screen; the screen
// declares them overlays, writes the texts and binds the buttons:
//
//   LevelUpPanel/Window: TitleText, BtnLevelUp1, BtnLevelUp2 (Title, Text,
//     Necessary, MoneyImage, MoneyText, MaterialImage, MaterialText),
//     BtnLevelUpClose ("Close")
//   LevelUpConfPanel/Window: TitleText, MsgText (the description),
//     Necessary, MoneyImage, MoneyText, MaterialImage, MaterialText,
//     BtnYes ("LevelUp"), BtnNo ("Close")
struct LevelUpPanelSpec {
    std::string materialSprite;             // the material the levels cost ("Item/013")
    std::function<void(int kind)> onLevel;  // a level button: 1 or 2
    std::function<void()> onClose;
    std::function<void()> onAccept;
    std::function<void()> onCancel;
};

namespace level_up_panels {

// What a level costs: the money line and the material line.
struct CostLines {
    Widget& money;
    Widget& material;
};

// A level button of the level panel.
struct LevelButton {
    Widget& button;
    Widget& title;
    Widget& text;
    Widget& necessary;
    CostLines cost;
};

struct LevelPanel {
    layout::ModalWindow modal;
    Widget& title;
    LevelButton levels[2];  // BtnLevelUp1, BtnLevelUp2
    Widget& close;
};

// The confirmation of one level.
struct ConfirmPanel {
    kit::ConfirmDialog dialog;
    Widget& necessary;
    CostLines cost;
};

struct Panels {
    LevelPanel levels;
    ConfirmPanel confirm;
};

// The strip along the top of a site's content.
struct SiteBar {
    Widget& counter;              // the material's counter panel
    Widget& name;                 // NameText
    Widget& count;                // CountText
    kit::LabelledButton levelUp;  // BtnLevelUp, labelled by the site
    kit::LabelledButton help;     // BtnHelpOpen, "?"
};

// The strip along the top of a site's content: the counter of the material
// its levels cost (`panelName` with Image, NameText, CountText), the
// extension button BtnLevelUp and the help button BtnHelpOpen ("?").
SiteBar AddSiteBar(Widget& content, const std::string& panelName, const std::string& materialSprite);

// Builds both shades on `root`, the level panel first.
Panels Build(Widget& root, const DataStorage& data, LevelUpPanelSpec ask);
}  // namespace level_up_panels
