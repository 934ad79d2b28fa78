// SPDX-License-Identifier: MIT
#include "platform/HitTest.h"

namespace {

// Whether a widget stops the pointer from reaching what lies under it: any
// control, and any panel or picture that is visible.
bool Blocks(const Widget& w) {
    if (w.kind == WidgetKind::Button || w.kind == WidgetKind::ScrollView || IsControl(w) || HasTouchHandlers(w)) return true;
    return (w.kind == WidgetKind::Panel || w.kind == WidgetKind::Image) && w.color.a > 0.01f;
}

}  // namespace

bool HasTouchHandlers(const Widget& w) { return w.onClick || w.onPressDown || w.onPressUp; }

bool IsControl(const Widget& w) {
    return w.kind == WidgetKind::Slider || w.kind == WidgetKind::Dropdown || w.kind == WidgetKind::InputField;
}

Widget* HitTest(const std::vector<Placed>& placed, Vec2 p, Widget** scrollView) {
    *scrollView = nullptr;
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (!it->rect.Contains(p.x, p.y) || !it->clip.Contains(p.x, p.y) || !Blocks(*it->widget)) continue;
        Widget* target = nullptr;
        for (Widget* w = it->widget; w; w = w->parent) {
            if (!target && (HasTouchHandlers(*w) || IsControl(*w))) target = w;
            if (!*scrollView && w->kind == WidgetKind::ScrollView) *scrollView = w;
        }
        return target;
    }
    return nullptr;
}
