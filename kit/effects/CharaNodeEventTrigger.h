// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Widget.h"

// What the member roster answers to a pressed member node.
class CharaNodeListener {
public:
    virtual ~CharaNodeListener() = default;
    virtual void NodePushDown(int ind) = 0;
    virtual void NodePushUP() = 0;
};

// The touch relay of a member node: on the roster, pressing the node reports
// its index and releasing it reports the release. The roster enables it on
// each node; the smithy, whose rows look the same, disables it. Pressing does
// nothing while num is unset (-1) or where there is no roster (MenCon null).
class CharaNodeEventTrigger {
public:
    explicit CharaNodeEventTrigger(CharaNodeListener* roster) : MenCon(roster) {}

    // Installs the relay on `node`; the node's relays own the trigger.
    static CharaNodeEventTrigger& AttachTo(Widget& node, CharaNodeListener* roster);

    void OnPointerDown();
    void OnPointerUp();

    CharaNodeListener* MenCon;
    int num = -1;
    bool enabled = true;
};
