// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "platform/Widget.h"

namespace kit {

// What a progress bar is made of: the light track, the gold fill and the
// centred caption. It converts to its track, for placing it.
struct ProgressBar {
    Widget& track;
    Widget& fill;
    Widget& text;
    // Sets the fill (clamped to 0..1) and the caption.
    void Set(float fraction, const std::string& caption) const;
    operator Widget&() const { return track; }
};

// A progress bar "ProgressBar" (or `name`): a light track, a gold fill
// ("Fill") and a centred caption ("Text") in dark letters, readable on the
// gold and on the track alike. Place it with Anchors/Offsets.
ProgressBar BuildProgressBar(Widget& parent, const std::string& name = "ProgressBar", const std::string& fillName = "Fill",
                             const std::string& textName = "Text");
// The same, for a caller that keeps only the track.
Widget& AddProgressBar(Widget& parent, const std::string& name = "ProgressBar", const std::string& fillName = "Fill",
                       const std::string& textName = "Text");

inline const Color kProgressTrack = Color::Rgb255(250, 242, 222);

}  // namespace kit
