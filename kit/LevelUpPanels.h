// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>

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
    std::string materialSprite;  // the material the levels cost ("Item/013")
    std::function<void(int kind)> onLevel;  // a level button: 1 or 2
    std::function<void()> onClose;
    std::function<void()> onAccept;
    std::function<void()> onCancel;
};

namespace level_up_panels {
// The strip along the top of a site's content: the counter of the material
// its levels cost (`panelName` with Image, NameText, CountText), the
// extension button BtnLevelUp and the help button BtnHelpOpen ("?").
void AddSiteBar(Widget& content, const std::string& panelName, const std::string& materialSprite);

// Builds both shades on `root`; returns the level panel (the confirmation
// is root's "LevelUpConfPanel").
Widget& Build(Widget& root, const DataStorage& data, LevelUpPanelSpec ask);
}  // namespace level_up_panels
