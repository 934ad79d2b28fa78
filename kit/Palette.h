// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Widget.h"

// The game's palette: one place for the colours every screen shares.
namespace palette {
inline const Color kWood = Color::Rgb255(58, 38, 24);          // dark windows, status bar, logs
inline const Color kParchment = Color::Rgb255(242, 228, 196);  // light cards, list rows
inline const Color kGold = Color::Rgb255(245, 199, 90);        // titles on dark, bar fills
inline const Color kRibbon = Color::Rgb255(140, 47, 27);       // title ribbons
}  // namespace palette
