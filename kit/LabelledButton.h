// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "platform/Widget.h"

namespace kit {

// A button and its label "Text", the tree Widget::AddButton makes, held
// together so a screen writes the label through the handle, not by name.
struct LabelledButton {
    Widget& button;
    Widget& text;
    operator Widget&() const { return button; }
};

// The button `name` under `parent` with its label (an empty label is drawn
// as " ": a button always has its text).
inline LabelledButton AddLabelledButton(Widget& parent, const std::string& name, const std::string& label, int fontSize = 26) {
    Widget& button = parent.AddButton(name);
    Widget& text = button.AddText("Text", label.empty() ? " " : label, fontSize).Fill(6);
    return {button, text};
}

}  // namespace kit
