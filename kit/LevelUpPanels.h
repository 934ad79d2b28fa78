#pragma once
#include <string>

#include "platform/Widget.h"

// The extension panels of the production sites (the forest and the mine):
// a panel with two level buttons, each with its title, description,
// "Necessary" and a money line and a material line, and the confirmation
// of one purchase. Both are hidden shades over the whole screen; the
// screen writes the texts and binds the buttons:
//
//   LevelUpPanel/Window: TitleText, BtnLevelUp1, BtnLevelUp2 (Title, Text,
//     Necessary, MoneyImage, MoneyText, MaterialImage, MaterialText),
//     BtnLevelUpClose
//   LevelUpConfPanel/Window: TitleText, Text, Necessary, MoneyImage,
//     MoneyText, MaterialImage, MaterialText, BtnYes, BtnNo
namespace level_up_panels {
// `materialSprite`: the picture of the material the levels cost ("Item/013").
void Build(Widget& root, const std::string& materialSprite);
}  // namespace level_up_panels
