// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>

#include "kit/Dialogs.h"
#include "kit/LabelledButton.h"
#include "kit/ProgressBar.h"
#include "kit/ScreenFrame.h"
#include "platform/TextMeasure.h"
#include "platform/Widget.h"
#include "state/DataStorage.h"

// The widgets of the day-end screen, built once with their fixed labels in
// the current language and handed to the controller as handles; the
// controller binds the buttons and fills the values.
namespace DayEndLayout {

inline constexpr float kRowHeight = 150;
// Left edge of a row's rebirth mark inside the 120-wide portrait.
inline constexpr float kRebirthLeft = 44;
inline constexpr int kLogFontSize = 24;
inline constexpr float kLogTextWidth = 560;
inline constexpr int kBossSlots = 5;
inline constexpr int kLoadPictures = 5;

// The ribbon over every page, "Quest result" / "Boss battle" / "Total".
struct Base {
    Widget& panel;
    Widget& title;
};

// The first page: the quest rows and the day's successes and failures.
struct QuestPage {
    Widget& panel;
    Widget& total;
    Widget& success;
    Widget& failure;
    Widget& list;
    Widget& rows;  // the list's content, one ResultNodeNN per quest
    Widget& next;
};

// A quest's details: its result, the HP left, the kills, the EXP, the
// reward and the items, with the Log and Close buttons.
struct SelectPanel {
    layout::ModalWindow modal;
    Widget& result;
    Widget& hp;
    Widget& monster;
    Widget& exp;
    Widget& gold;
    Widget& itemScroll;
    Widget& items;
    Widget& log;
    Widget& close;
};

struct LogPanel {
    layout::ModalWindow modal;
    Widget& title;
    Widget& scroll;
    Widget& lines;  // the scroll's content, one text per line
    Widget& close;
};

// One of the boss page's five member frames.
struct BossSlot {
    Widget& slot;
    Widget& image;
    Widget& level;
    Widget& tensei;
    Widget& levelUp;
};

struct BossPage {
    Widget& panel;
    Widget& questName;
    Widget& questImage;
    Widget& name;
    kit::ProgressBar hp;
    Widget& result;
    Widget& exp;
    BossSlot slots[kBossSlots];
    Widget& log;
    Widget& next;
};

// The day's totals, with Close and, when the food allows, Continue.
struct ResultPage {
    Widget& panel;
    Widget& monster;
    Widget& exp;
    Widget& gold;
    Widget& food;
    Widget& items;
    Widget& none;
    Widget& close;
    Widget& cont;
};

// "Continue quest?" with the food the next day needs.
struct EndConfPanel {
    kit::ConfirmDialog dialog;
    Widget& food;
};

struct QuestBonusPanel {
    layout::ModalWindow modal;
    Widget& accept;
    Widget& quit;
};

// The loading view while the day runs: one of five pictures and the bar.
struct LoadPanel {
    Widget& panel;
    Widget* pictures[kLoadPictures];
    Widget& text;
    kit::ProgressBar bar;
};

// Everything the controller holds, in drawing order.
struct Widgets {
    Base base;
    QuestPage quests;
    BossPage boss;
    ResultPage result;
    SelectPanel select;
    LogPanel log;
    EndConfPanel endConf;
    QuestBonusPanel bonus;
    LoadPanel load;
};

// A quest row of the first page.
struct ResultRow {
    Widget& row;
    Widget& chara;
    Widget& level;
    Widget& tensei;
    Widget& levelUp;
    Widget& quest;
    Widget& rate;
    Widget& name;
    Widget& questName;
    Widget& result;
    Widget& exp;
};

// The handlers the kit's dialogs take when they are built.
struct Handlers {
    std::function<void()> endConfYes, endConfNo;
};
// Everything above the frame's background, in drawing order.
Widgets Build(Widget& root, const DataStorage& data, const Handlers& on);
// The height of a battle-log row showing `line`: the lines the font wraps it
// to when `measure` is given, the estimate from its letters otherwise.
float LogRowHeight(const std::string& line, TextMeasure* measure);
// A quest row named `name`, still empty.
ResultRow AddResultNode(Widget& content, const std::string& name, const DataStorage& data);
// A battle-log line `name` under the log's content.
Widget& AddLogLine(Widget& lines, const std::string& name, const std::string& text, TextMeasure* measure);

}  // namespace DayEndLayout
