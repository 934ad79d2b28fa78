// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "platform/Widget.h"

namespace kit {

// What a progress bar is made of: the track, its fill and its caption.
struct ProgressBar {
    Widget& track;
    Widget& fill;
    Widget& text;
    operator Widget&() const { return track; }
};

// A progress bar "ProgressBar" (or `name`): a light track, a gold fill
// ("Fill") and a centred caption ("Text") in dark letters, readable on the
// gold and on the track alike. Place it with Anchors/Offsets.
Widget& AddProgressBar(Widget& parent, const std::string& name = "ProgressBar", const std::string& fillName = "Fill",
                       const std::string& textName = "Text");
// The same bar, handed back with its parts.
ProgressBar BuildProgressBar(Widget& parent, const std::string& name, const std::string& fillName,
                             const std::string& textName);
// Sets the fill (clamped to 0..1) and the caption of a bar built with the
// default child names.
void SetProgress(Widget& bar, float fraction, const std::string& caption);

inline const Color kProgressTrack = Color::Rgb255(250, 242, 222);

}  // namespace kit
