#pragma once
#include <functional>
#include <string>

#include "kit/CountEntry.h"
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
Widget& AddPurchaseDialog(Widget& root, const DataStorage& d, CountEntry& count, const std::string& priceIcon,
                          std::function<void()> onYes, std::function<void()> onNo, std::function<void()> onCount);

// The number entry opened from the purchase dialog's count: the shade
// "InputPanel" (hidden) whose "Window" holds InputTitle ("Please enter a
// numeric value."), the field CntInput (keeping only the digits typed),
// BtnInputOk ("OK") and BtnInputClose.
Widget& AddCountInputPanel(Widget& root, const DataStorage& d, std::function<void()> onOk,
                           std::function<void()> onClose);

}  // namespace kit
