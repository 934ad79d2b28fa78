// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>

#include "platform/Widget.h"
#include "state/DataStorage.h"

// A yes/no question in a modal window. Texts are already in the current
// language; an empty title leaves the window to the message. Fill it by
// field name (`{.message = ..., .yes = ..., .no = ...}`): the order of the
// names is checked, so a yes and a no swapped do not compile.
struct ConfirmSpec {
    std::string title{};
    std::string message{};
    std::string yes{};
    std::string no{};
    std::function<void()> onYes{};
    std::function<void()> onNo{};  // none: No just hides the dialog
    float width = 560;
    float height = 380;
};

namespace kit {

// What a yes/no dialog is made of. It converts to its shade, for Overlay()
// and for a caller that only shows and hides it.
struct ConfirmDialog {
    Widget& shade;
    Widget& window;
    Widget* title;  // only with a title
    Widget& message;
    Widget& yes;
    Widget& yesText;
    Widget& no;
    Widget& noText;
    void Show() const { shade.shown = true; }
    void Hide() const { shade.shown = false; }
    operator Widget&() const { return shade; }
};

// The shade `name` (hidden) over the whole canvas with its window "Window":
// TitleText (only with a title), MsgText, BtnYes and BtnNo.
ConfirmDialog AddConfirmDialog(Widget& root, const std::string& name, ConfirmSpec ask);

// The close button `name` centred at the bottom of `parent`, not labelled
// yet (layouts that know no language); WireCloseButton labels it.
Widget& AddCloseButton(Widget& parent, const std::string& name = "BtnClose");
// The "Close" / "とじる" button `name` centred at the bottom of `parent`.
Widget& AddCloseButton(Widget& parent, const DataStorage& data, std::function<void()> onClose,
                       const std::string& name = "BtnClose");
// Labels an existing button "Close" / "とじる" and binds it.
Widget& WireCloseButton(Widget& button, const DataStorage& data, std::function<void()> onClose);

}  // namespace kit
