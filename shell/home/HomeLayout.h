// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <functional>

#include "kit/Dialogs.h"
#include "kit/ScreenFrame.h"
#include "platform/Widget.h"
#include "state/DataStorage.h"

// The guild home's widgets, built once and handed to the controller as
// handles; the controller fills the texts and binds the buttons.
//
// The hall picture fills the space between the place title and the bottom
// bar. The facilities stand in it where they are in the building (forest
// and mine doors at the back, the guild shop's counter between them, the
// training room and the statue at the sides, the treasure box on the floor);
// the eleven figures stand around the hall; the home's own buttons sit along
// the bottom, the end of the day at the right.
namespace HomeLayout {
constexpr int kFigures = 11;
// Facility buttons in moveBtnList order: 0 treasure box, 1 forest, 2 mine,
// 3 training room, 4 statue, 5 guild shop.
constexpr int kMoveButtons = 6;
extern const char* const kMoveButtonNames[kMoveButtons];

// A button with its label.
struct Labelled {
    Widget& button;
    Widget& text;
};

// The hall: its figures (Chara00..Chara10), the facilities and the home's
// own buttons.
struct Hall {
    Widget* figures[kFigures];
    Widget& bonus;  // the treasure box, no label
    Labelled forest, mine, training, statue, guildShop;
    Labelled member, itemList, guildInfo, help, endDay;
    // Every facility button, in moveBtnList order.
    std::array<Widget*, kMoveButtons> Facilities() const {
        return {&bonus, &forest.button, &mine.button, &training.button, &statue.button, &guildShop.button};
    }
};

// Three "name × amount" lines (manastones, food, the item), the item's
// picture and the closing remark.
struct RewardBlock {
    Widget& picture;
    Widget& mana;
    Widget& food;
    Widget& items;
    Widget& got;
};

// The maid: her name and the speech bubble with either a boss reward or
// the news of a facility.
struct MaidPanel {
    layout::ModalWindow modal;
    Widget& name;
    Widget& quest;  // QuestPanel
    Widget& questTitle;
    RewardBlock reward;
    Widget& facility;  // FacilityPanel
    Widget& facilityPicture;
    Widget& facilityText;
    Widget& close;
};

// The end of the day: the question and the food it needs.
struct EndConfPanel {
    kit::ConfirmDialog dialog;
    Widget& food;
};

struct TreasurePanel {
    layout::ModalWindow modal;
    Widget& title;
    RewardBlock reward;
    Widget& close;
};

struct QuestBonusPanel {
    layout::ModalWindow modal;
    Widget& title;
    Widget& message;
    Widget& effects;  // SubText
    Labelled yes, no;
};

struct GuildInfoPanel {
    layout::ModalWindow modal;
    Widget& title;
    Widget& rankPicture;
    Widget& rank;
    Widget& level;
    Widget& members;
    Widget& days;
    Widget& monsters;
    Widget& reward;
    Widget& close;
};

struct HelpPanel {
    layout::ModalWindow modal;
    Widget& title;
    Widget& text;
    Widget& close;
};

// The panels over the hall, all hidden, in the order they are built.
struct Panels {
    MaidPanel maid;
    EndConfPanel endConf;
    TreasurePanel treasure;
    QuestBonusPanel questBonus;
    GuildInfoPanel guildInfo;
    HelpPanel help;
};

// The hall's picture, figures and buttons in the screen's content area.
Hall BuildHall(Widget& hall);
// The panels over the hall: maid, end-of-day confirmation (with its
// handlers), treasure box, quest bonus, guild info, help.
Panels BuildPanels(Widget& root, std::function<void()> endYes, std::function<void()> endNo);
// Sets the labels of the hall's buttons and the maid's name in the current
// language.
void Localize(const Hall& hall, const MaidPanel& maid, const DataStorage& data);
}  // namespace HomeLayout
