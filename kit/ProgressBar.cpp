#include "kit/ProgressBar.h"

#include <algorithm>

#include "kit/Palette.h"

namespace kit {

Widget& AddProgressBar(Widget& parent, const std::string& name) {
    Widget& bar = parent.AddPanel(name);
    bar.look = Look::Track;
    bar.color = Color::Rgb255(40, 28, 18);
    Widget& fill = bar.AddImage("Fill").Fill(3);
    fill.look = Look::Bar;
    fill.color = palette::kGold;
    fill.fill = 0;
    fill.preserveAspect = false;
    bar.AddText("Text", "", 22).Fill().bold = true;
    return bar;
}

void SetProgress(Widget& bar, float fraction, const std::string& caption) {
    bar.Child("Fill").fill = std::clamp(fraction, 0.f, 1.f);
    bar.Child("Text").text = caption;
}

}  // namespace kit
