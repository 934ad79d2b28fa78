// SPDX-License-Identifier: MIT
#include "kit/ProgressBar.h"

#include <algorithm>

#include "kit/Palette.h"

namespace kit {

ProgressBar BuildProgressBar(Widget& parent, const std::string& name, const std::string& fillName, const std::string& textName) {
    Widget& bar = parent.AddPanel(name);
    bar.look = Look::Track;
    bar.color = kProgressTrack;
    Widget& fill = bar.AddImage(fillName).Fill(3);
    fill.look = Look::Bar;
    fill.color = palette::kGold;
    fill.fill = 0;
    fill.preserveAspect = false;
    Widget& text = bar.AddText(textName, "", 22).Fill().WithColor(colors::DarkText);
    text.bold = true;
    return {bar, fill, text};
}

Widget& AddProgressBar(Widget& parent, const std::string& name, const std::string& fillName, const std::string& textName) {
    return BuildProgressBar(parent, name, fillName, textName).track;
}

void ProgressBar::Set(float fraction, const std::string& caption) const {
    fill.fill = std::clamp(fraction, 0.f, 1.f);
    text.text = caption;
}

}  // namespace kit
