// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>

#include "kit/AwayReport.h"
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

// Builds the hidden panel "AwayPanel" with a row for every place.
void Build(Widget& root, const DataStorage& data, std::function<void()> onClose);
// Fills the rows of `report` (the others hidden), sizes the window to them
// and shows it; `go` is called with the place whose button is tapped.
void Show(Widget& root, const AwayReport& report, const DataStorage& data,
          const std::function<void(AwayLine::Place)>& go);

}  // namespace away_panel
