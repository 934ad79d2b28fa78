// SPDX-License-Identifier: MIT
#include "kit/effects/SelectNodeEventTrigger.h"

#include <memory>

SelectNodeEventTrigger& SelectNodeEventTrigger::AttachTo(Widget& node, SelectNodeListener* board) {
    auto trigger = std::make_shared<SelectNodeEventTrigger>(board);
    node.onPressDown = [trigger] { trigger->OnPointerDown(); };
    node.onPressUp = [trigger] { trigger->OnPointerUp(); };
    return *trigger;
}

void SelectNodeEventTrigger::OnPointerDown() {
    if (QueCon && num >= 0 && Sel >= 0) QueCon->NodePushDown(Sel, num);
}

// A release carries no indices, so it needs neither Sel nor num.
void SelectNodeEventTrigger::OnPointerUp() {
    if (QueCon) QueCon->NodePushUP();
}
