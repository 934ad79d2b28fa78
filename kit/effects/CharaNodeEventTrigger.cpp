// SPDX-License-Identifier: MIT
#include "kit/effects/CharaNodeEventTrigger.h"

#include <memory>

CharaNodeEventTrigger& CharaNodeEventTrigger::AttachTo(Widget& node, CharaNodeListener* roster) {
    auto trigger = std::make_shared<CharaNodeEventTrigger>(roster);
    node.onPressDown = [trigger] { trigger->OnPointerDown(); };
    node.onPressUp = [trigger] { trigger->OnPointerUp(); };
    return *trigger;
}

void CharaNodeEventTrigger::OnPointerDown() {
    if (enabled && MenCon && num >= 0) MenCon->NodePushDown(num);
}

void CharaNodeEventTrigger::OnPointerUp() {
    // Unlike a press, a release is reported even while num is unset.
    if (enabled && MenCon) MenCon->NodePushUP();
}
