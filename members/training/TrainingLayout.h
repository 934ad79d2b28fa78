#pragma once
#include <string>

#include "platform/Widget.h"

// The training hall's widgets, built once by name; the controller fills the
// texts and binds the buttons. Content: ListTitle, BtnBack, the menu rows
// KunrenNode1..4 (Name, Info) in MenuList and the member rows in the scroll
// list MemberList. Panels (windows returned): LevelUpPanel (the member card,
// Exp, PriceText, Price, BtnYES, BtnNo), SkillPanel (the potion held and the
// slots BtnSkill1..3 with Title, Name, Info), SkillConfPanel, RankConfPanel
// and ResultPanel.
namespace TrainingLayout {

constexpr int kMenus = 4;

void BuildLists(Widget& content);
Widget& BuildLevelUpPanel(Widget& root);
Widget& BuildSkillPanel(Widget& root);
Widget& BuildSkillConfPanel(Widget& root);
Widget& BuildRankConfPanel(Widget& root);
Widget& BuildResultPanel(Widget& root);

}  // namespace TrainingLayout
