// SPDX-License-Identifier: MIT
#include "kit/effects/AddTextCntroller.h"

#include <cmath>
#include <vector>

#include "kit/Gains.h"
#include "kit/StatusBar.h"
#include "kit/effects/EffectList.h"

namespace {

constexpr float kLineH = 40;  // a line of 26 with room for its outline
constexpr float kGap = 2;     // between the status bar's edge and the amount
// One band per amount shown at once: the line and the way it travels.
const float kBand = kLineH + FloatMotion::Travel(FloatMotion::kAmount);

bool OnStatusBar(const Widget& counter) { return counter.parent && counter.parent->name == "StatePanel"; }

// The first band below the status bar that no amount of this counter still
// uses; `drop` is how far the counter's bottom is above the bar's.
int FreeBand(const Widget& counter, float drop) {
    std::vector<bool> used;
    for (const auto& c : counter.children) {
        if (c->name != "AddText") continue;
        const int band = static_cast<int>(std::lround((-c->offsetMax.y - drop - kGap) / kBand));
        if (band < 0) continue;
        if (used.size() <= static_cast<std::size_t>(band)) used.resize(static_cast<std::size_t>(band) + 1);
        used[static_cast<std::size_t>(band)] = true;
    }
    std::size_t band = 0;
    while (band < used.size() && used[band]) ++band;
    return static_cast<int>(band);
}

// A status-bar counter: the amount moves in a band below the whole bar,
// under its counter, so no number of the bar is ever covered; a rising one
// from the band's bottom up to the bar's edge, a sinking one from the edge
// down. Two amounts at once take two bands.
Widget& AddBelowStatusBar(Widget& counter, bool sinking) {
    const float drop = counter.anchorMin.y * StatusBar::kHeight + counter.offsetMin.y;
    const int band = FreeBand(counter, drop);
    const float top = -(drop + kGap + static_cast<float>(band) * kBand) - (sinking ? 0 : kBand - kLineH);
    return counter.AddText("AddText", "", 26).Anchors(0, 0, 1, 0).Offsets(4, top - kLineH, -8, top);
}

// A screen's own counter shows its title at the top left and its value at
// the bottom right. A rising amount starts on the value's row and ends in
// the free right half of the title's row; a sinking one starts there. A
// newer amount takes the place of one still shown.
Widget& AddOnCounter(Widget& counter, bool sinking) {
    for (const auto& c : counter.children)
        if (c->name == "AddText") c->shown = false;
    Widget& text = counter.AddText("AddText", "", 26);
    // Half a counter is a little lower than a line of 26: the box reaches 2
    // units past it on either side so the amount is never squeezed.
    if (sinking) text.Anchors(0.45f, 0.5f, 1, 1).Offsets(0, -2, -8, 2);
    else text.Anchors(0.45f, 0, 1, 0.5f).Offsets(0, -2, -8, 2);
    return text;
}

}  // namespace

AddTextCntroller& AddTextCntroller::Spawn(EffectList& effects, Widget& counterPanel, const std::string& amount) {
    const bool sinking = !amount.empty() && amount.front() == '-';
    Widget& text = OnStatusBar(counterPanel) ? AddBelowStatusBar(counterPanel, sinking) : AddOnCounter(counterPanel, sinking);
    text.align = TextAlign::Right;
    text.bold = true;
    text.outline = true;
    text.wrap = false;
    AddTextCntroller& c = effects.Add<AddTextCntroller>(text);
    c.AddPoint = amount;
    return c;
}

void AddTextCntroller::Update(float dt) {
    if (motion_) {
        motion_->Update(dt);
        if (motion_->Finished()) {
            motion_.reset();
            AddText = nullptr;
        }
    }
    if (AddPoint.empty() || !AddText) return;
    const bool minus = AddPoint.front() == '-';
    // A gain that could add nothing reads "MAX", without a sign.
    AddText->text = minus || AddPoint == kit::kMaxGain ? AddPoint : "+" + AddPoint;
    AddText->color = minus ? colors::Red : colors::Blue;
    AddPoint.clear();
    started_ = true;
    motion_ = std::make_unique<FloatMotion>(*AddText, FloatMotion::kAmount, minus ? -1 : +1);
}
