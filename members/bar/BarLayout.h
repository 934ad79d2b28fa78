#pragma once
#include <string>

#include "platform/Widget.h"

// The bar's widgets, built once by name; the controller fills the texts.
// Content between the place title and the bottom bar: the list title, the
// three candidate nodes CharaNode1..3 and the renewal button BtnReload (with
// its countdown ReTimeText). Over it the panels ConfPanel (details and hire),
// EndPanel (hired), ChangePanel (renewed / dormitory full), ReloadPanel
// (renewal confirmation with CostPanel) and HelpPanel.
namespace BarLayout {

constexpr float kNodeHeight = 200;

void BuildList(Widget& root);
void BuildPanels(Widget& root);
// The window inside a modal panel.
Widget& Window(Widget& root, const std::string& panel);

}  // namespace BarLayout
