// SPDX-License-Identifier: MIT
#pragma once
#include <functional>

#include "platform/Widget.h"
#include "state/DataStorage.h"

// The guild home's widgets, by name; the controller binds the buttons.
//
// The hall picture fills the space between the place title and the bottom
// bar. The facilities stand in it where they are in the building (forest
// and mine doors at the back, the guild shop's counter between them, the
// training room and the statue at the sides, the treasure box on the floor);
// the eleven figures stand around the hall; the home's own buttons sit along
// the bottom, the end of the day at the right.
namespace home_layout {
constexpr int kFigures = 11;
// Facility buttons in moveBtnList order: 0 treasure box, 1 forest, 2 mine,
// 3 training room, 4 statue, 5 guild shop.
constexpr int kMoveButtons = 6;
extern const char* const kMoveButtonNames[kMoveButtons];

// The hall's picture, figures and buttons in the screen's content area.
void BuildHall(Widget& hall);
// The panels over the hall, all hidden: maid, end-of-day confirmation (with
// its handlers), treasure box, quest bonus, guild info, help.
void BuildPanels(Widget& root, std::function<void()> endYes, std::function<void()> endNo);
// Sets the labels of the hall's buttons in the current language.
void Localize(Widget& root, const DataStorage& data);
}  // namespace home_layout
