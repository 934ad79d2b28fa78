// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>

#include "kit/AwayReport.h"
#include "kit/ScreenFrame.h"
#include "platform/Widget.h"
#include "state/DataStorage.h"

// The guild home's "While you were away" panel: one row per place where
// something waits (its picture, what waits and a button to go there).
namespace away_panel {

inline constexpr std::int64_t kMinutesAway = 30;  // counted time before it shows

// The row of a place: "AwayForest", "AwayMine", ... (its button is "BtnGo").
std::string RowName(AwayLine::Place place);
// What a line says, in the current language.
std::string LineText(const AwayLine& line, const DataStorage& data);

inline constexpr int kPlaceCount = 7;

// One place's row: its card, what waits and the button that goes there.
struct Row {
    Widget& card;
    Widget& text;
    Widget& go;
    Widget& goText;
};

// The panel: its title and a row for every place, in the order of
// AwayLine::Place.
struct Panel {
    layout::ModalWindow modal;
    Widget& title;
    Row rows[kPlaceCount];
    Widget& close;
    const Row& RowOf(AwayLine::Place place) const { return rows[static_cast<int>(place)]; }
};

// Builds the hidden panel "AwayPanel" with a row for every place.
Panel Build(Widget& root, const DataStorage& data, std::function<void()> onClose);
// Fills the rows of `report` (the others hidden), sizes the window to them
// and shows it; `go` is called with the place whose button is tapped.
void Show(const Panel& panel, const AwayReport& report, const DataStorage& data, const std::function<void(AwayLine::Place)>& go);

}  // namespace away_panel
