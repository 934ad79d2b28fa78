// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "app/Game.h"

// A phone opens its keyboard only for a real text field: while a screen
// shows an input field (the master's name, a member's new name, a count),
// the page keeps an <input> over it. A tap on it is passed on to the game as
// a tap on the field, what is typed there (IME composition included, once
// composed) reaches the field as the game's own text input, and Enter or
// leaving the <input> ends the entry as on the desktop.
class PageTextEntry {
public:
    // After each frame: tells the page where the field is, whether the game
    // is editing it and its text, when any of that changed.
    void Follow(Game& game);

    // From the page: what the <input> holds now; the difference is sent to
    // the game as backspaces and text input.
    void Typed(const std::string& value);
    // The <input> lost the focus: the game's entry ends too.
    void Left() { left_ = true; }

private:
    std::string told_;  // what the page was last told
    std::string text_;  // the field's text, with what was sent since the last frame
    bool left_ = false;
};

// The page's one text entry.
PageTextEntry& ThePageTextEntry();
