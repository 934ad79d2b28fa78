// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "kit/CountEntry.h"
#include "kit/ScreenFrame.h"
#include "platform/Widget.h"
#include "state/DataStorage.h"

namespace kit {

// The purchase dialog of the shops that sell by count (the general store,
// the exchange): the shade "ConfPanel" (hidden) whose "Window" holds
// MsgTitle, Icon (with Icon/Caption), InfoText, BuyText, the count entry's
// CountPanel, PriceIcon and Price (the total), BtnYes and BtnNo. In the
// count entry the count shows on the button BtnCnt (CountEntry::CountLabel),
// which calls `onCount` to open the number entry. The screen fills the texts;
// `count` must live as long as the widgets.
struct PurchaseDialog {
    layout::ModalWindow modal;
    Widget& title;
    Widget& icon;
    Widget& caption;
    Widget& info;
    Widget& price;
};
PurchaseDialog AddPurchaseDialog(Widget& root, const DataStorage& d, CountEntry& count, const std::string& priceIcon,
                                 std::function<void()> onYes, std::function<void()> onNo, std::function<void()> onCount);

// The number entry opened from the purchase dialog's count: the shade
// "InputPanel" (hidden) whose "Window" holds InputTitle ("Please enter a
// numeric value."), the field CntInput (keeping only the digits typed),
// BtnInputOk ("OK") and BtnInputClose. The count shops and the guild shop
// run it the same way through these three.
struct CountInputPanel {
    layout::ModalWindow modal;
    Widget& field;
    // Shows the panel with `count` in the field.
    void Open(std::int32_t count) const;
    // Hands the typed text to `count`; text with no number in it leaves the
    // panel open and the count as it was (false).
    bool Accept(CountEntry& count) const;
    void Close() const { modal.Hide(); }
};
CountInputPanel AddCountInputPanel(Widget& root, const DataStorage& d, std::function<void()> onOk, std::function<void()> onClose);
// The same panel run for `count` (which must outlive it): OK hands the typed
// text to the count (Accept), the close button closes it. The screen only
// opens it.
CountInputPanel AddCountInputPanel(Widget& root, const DataStorage& d, CountEntry& count);

}  // namespace kit
