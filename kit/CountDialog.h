#pragma once
#include <functional>
#include <string>

#include "platform/Widget.h"
#include "state/DataStorage.h"

// The purchase dialog of the shops that sell by count (the general store,
// the exchange): "ConfPanel" with the item, the count between minus, plus
// and max, the total and the two buttons, and "InputPanel", the number entry
// opened from the count. Both hidden; the screen fills the texts.
//
//   ConfPanel/Window: MsgTitle, Icon (+ Icon/Caption), BuyText, BtnMinus,
//     BtnCnt/CntText, BtnPlus, BtnPlusMax, PriceIcon, Price, InfoText,
//     BtnYES, BtnNo
//   InputPanel/Window: Title, InputField, BtnOK, BtnClose
struct CountDialogHandlers {
    std::function<void()> minus, plus, plusMax, inputCnt, accept, close;
    std::function<void()> inputAccept, inputClose;
};
void BuildCountDialog(Widget& root, const DataStorage& d, const std::string& priceIcon, CountDialogHandlers h);
