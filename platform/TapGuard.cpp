// SPDX-License-Identifier: MIT
#include "platform/TapGuard.h"

namespace {

bool Holds(const Widget& root, const Widget* w) {
    for (const auto& c : root.children)
        if (c.get() == w || Holds(*c, w)) return true;
    return false;
}

}  // namespace

void TapGuard::Click(Widget& root, Widget& button, double now) {
    if (!button.onClick) return;
    auto click = button.onClick;  // the handler may destroy the widget that holds it
    click();
    if (Holds(root, &button) && !button.ShownInTree()) until_ = now + kSeconds;
}
