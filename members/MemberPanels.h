// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "kit/MemberCard.h"
#include "platform/Widget.h"
#include "state/DataStorage.h"

// Layout pieces the bar, the roster and the training hall share for their
// member panels: left-aligned lines, a window title, and the kit's member
// card arranged under that title with the stats in two columns.
namespace MemberPanels {

Widget& LeftText(Widget& parent, const std::string& name, int size, Color color);
// The gold title line at the top of a window.
Widget& AddTitle(Widget& win, const std::string& name = "MsgTitle");
// Builds the kit's member card into `win` below its title: portrait and rank
// on the left; level, rebirth line, equipment, name and job beside it; the
// four stats in two columns below (down to 376 units from the top).
kit::MemberCard AddCard(Widget& win);
// A member's portrait "Image" at the top of `win` over the message "Text"
// (the bar's welcome of a hired member, the roster's farewell).
struct PortraitMessage {
    Widget& image;
    Widget& text;
};
PortraitMessage AddPortraitMessage(Widget& win, int textSize, float margin);
// Where the special move and the three skills stand under the card: each a
// gold name line with its description 2 units below it.
struct SkillLines {
    float jobTop;           // top of the special move's line
    float skillTop;         // top of the first skill's line
    float pitch;            // from one skill's top to the next
    float lineHeight;       // a name line
    float jobTextHeight;    // the special move's description
    float skillTextHeight;  // a skill's description
};
// The special move's line and description and each skill's description.
struct SkillTexts {
    Widget& jobSkill;
    Widget& jobSkillText;
    Widget* skillTexts[3];
    // "Special move : <name>", the move's description and each skill's description.
    void Fill(const DataStorage& data, int job, const int (&skills)[3]) const;
};
// "JobSkill" and "JobSkillText", then the card's "Skill1".."Skill3" placed as
// name lines, each with its "Skill<n>Text".
SkillTexts AddSkillLines(Widget& win, const kit::MemberCard& card, const SkillLines& at);
// "Reincarnation:1" / "転生回数：1回".
std::string RebirthLine(const DataStorage& data, int tensei);

}  // namespace MemberPanels
