// SPDX-License-Identifier: MIT
#include "kit/ScrollBar.h"

#include <algorithm>
#include <vector>

#include "kit/Palette.h"
#include "kit/ScreenFrame.h"

namespace kit {

Widget& AddScrollBar(Widget& view) {
    Widget& track = view.AddPanel("ScrollBar").Anchors(1, 0, 1, 1).Offsets(-8, 4, -2, -4);
    track.color = Color::Rgb255(0, 0, 0, 90);
    Widget& thumb = track.AddPanel("Thumb");
    thumb.color = palette::kGold;
    track.shown = false;
    track.scrollIndicator = true;  // the layout keeps it up to date
    return track;
}

void UpdateScrollBar(Widget& root, Widget& view) {
    // The bar is the view's scroll indicator and its thumb the bar's one part,
    // whatever the screen calls the view.
    Widget* indicator = nullptr;
    for (const auto& child : view.children)
        if (child->scrollIndicator) indicator = child.get();
    if (!indicator || indicator->children.empty()) return;
    Widget& track = *indicator;
    Widget& thumb = *track.children.front();
    std::vector<Placed> placed;
    LayoutTree(root, {0, 0, layout::kCanvasW, layout::kCanvasH}, placed);
    float height = 0;
    for (const Placed& p : placed)
        if (p.widget == &view) height = p.rect.h;
    const float extent = ContentExtent(*view.Content());
    track.shown = height > 0 && extent > height + 0.5f;
    if (!track.shown) return;
    // The thumb is the visible share of the content, at the share scrolled past.
    const float shown = height / extent;
    const float top = std::clamp(view.scroll / extent, 0.f, 1.f - shown);
    thumb.Anchors(0, 1 - top - shown, 1, 1 - top);
}

}  // namespace kit
