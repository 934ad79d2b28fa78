#pragma once
#include <string>

#include "platform/Widget.h"

// The bar's widgets, built once by name; the controller fills the texts and
// binds the buttons. The content holds the list title, the three candidate
// nodes CharaNode1..3 and the renewal button BtnReload with its countdown
// ReTimeText. Over it: ConfPanel (the member card with the candidate's job
// skill, skill texts and the hire button with its price), EndPanel (hired),
// ChangePanel (renewed / dormitory full), ReloadPanel's CostPanel and HelpPanel.
namespace BarLayout {

constexpr float kNodeHeight = 200;

void BuildList(Widget& content);
// The windows of the panels; each is the child "Window" of its shade.
Widget& BuildConfPanel(Widget& root);
Widget& BuildEndPanel(Widget& root);
Widget& BuildChangePanel(Widget& root);
Widget& BuildHelpPanel(Widget& root);
// "Necessary : ", the manastone icon and CostMana, in the renewal question.
void AddCostPanel(Widget& reloadWindow);

}  // namespace BarLayout
