#pragma once
#include <string>

#include "platform/Widget.h"

namespace kit {

// A progress bar "ProgressBar" (or `name`): a dark track, a gold "Fill" and
// a centred caption "Text". Place it with Anchors/Offsets.
Widget& AddProgressBar(Widget& parent, const std::string& name = "ProgressBar");
// Sets the fill (clamped to 0..1) and the caption.
void SetProgress(Widget& bar, float fraction, const std::string& caption);

}  // namespace kit
