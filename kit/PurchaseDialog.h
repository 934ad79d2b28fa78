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
// CountPanel, PriceIcon and Price (the total), BtnYes and BtnNo. The screen
// fills the texts; `count` must live as long as the widgets.
Widget& AddPurchaseDialog(Widget& root, const DataStorage& d, CountEntry& count, const std::string& priceIcon,
                          std::function<void()> onYes, std::function<void()> onNo);

}  // namespace kit
