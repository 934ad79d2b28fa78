// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Widget.h"

// What the quest board answers to a pressed member panel.
class SelectNodeListener {
public:
    virtual ~SelectNodeListener() = default;
    virtual void NodePushDown(int Sel, int ind) = 0;
    virtual void NodePushUP() = 0;
};

// The touch relay of a member panel on the quest board: pressing the panel
// reports (quest, roster position) to the board, releasing it reports the
// release. Nothing happens while Sel or num is unset (-1) or on a screen
// that is not the board (QueCon null).
class SelectNodeEventTrigger {
public:
    explicit SelectNodeEventTrigger(SelectNodeListener* board) : QueCon(board) {}

    // Installs the relay on `node` (its onPressDown / onPressUp); the node's
    // relays own the trigger, which is returned for setting Sel and num.
    static SelectNodeEventTrigger& AttachTo(Widget& node, SelectNodeListener* board);

    void OnPointerDown();
    void OnPointerUp();

    SelectNodeListener* QueCon;
    int Sel = -1;
    int num = -1;
};
