// SPDX-License-Identifier: MIT
#include "kit/PurchaseDialog.h"

#include <memory>
#include <optional>

#include "kit/Dialogs.h"
#include "kit/ScreenFrame.h"

namespace kit {

PurchaseDialog AddPurchaseDialog(Widget& root, const DataStorage& d, CountEntry& count, const std::string& priceIcon,
                                 std::function<void()> onYes, std::function<void()> onNo, std::function<void()> onCount) {
    const layout::ModalWindow modal = layout::AddModal(root, "ConfPanel", 600, 720);
    Widget& win = modal.window;
    Widget& title = win.AddText("MsgTitle", "", 30).Anchors(0, 1, 1, 1).Offsets(20, -70, -20, -16).WithColor(palette::kGold);
    title.bold = true;
    Widget& icon = win.AddImage("Icon").Anchors(0.5f, 1, 0.5f, 1).Offsets(-70, -220, 70, -80);
    Widget& caption = icon.AddText("Caption", "", 26).Anchors(0, 0, 1, 0).Offsets(0, -4, 0, 30).Align(TextAlign::Right);
    caption.bold = true;
    Widget& info = win.AddText("InfoText", "", 22).Anchors(0, 1, 1, 1).Offsets(24, -328, -24, -226);
    win.AddText("BuyText", d.Tr("How many items\nwould you like to purchase?", "いくつ購入しますか？"), 26)
        .Anchors(0, 1, 1, 1)
        .Offsets(24, -414, -24, -338);
    Widget& entry = count.Build(win, d).Anchors(0.5f, 0, 0.5f, 0).Offsets(-230, 196, 230, 276);
    for (const char* sign : {"BtnMinus/Text", "BtnPlus/Text"}) entry.Child(sign).fontSize = 40;  // a bare sign reads small
    count.AddCountButton(std::move(onCount));
    win.AddImage("PriceIcon", priceIcon).Anchors(0.5f, 0, 0.5f, 0).Offsets(-150, 124, -106, 168);
    Widget& price = win.AddText("Price", "", 32).Anchors(0.5f, 0, 0.5f, 0).Offsets(-96, 120, 220, 172).Align(TextAlign::Left);
    price.bold = true;
    win.AddButton("BtnYes", d.Tr("To purchase", "購入する"), std::move(onYes)).Anchors(0.05f, 0, 0.48f, 0).Offsets(0, 24, 0, 104);
    win.AddButton("BtnNo", d.Tr("Close", "しない"), std::move(onNo)).Anchors(0.52f, 0, 0.95f, 0).Offsets(0, 24, 0, 104).look =
        Look::SecondaryButton;
    return {modal, title, icon, caption, info, price};
}

void CountInputPanel::Open(std::int32_t count) const {
    field.text = std::to_string(count);
    modal.Show();
}

bool CountInputPanel::Accept(CountEntry& count) const {
    if (!count.Typed(field.text)) return false;
    modal.Hide();
    return true;
}

CountInputPanel AddCountInputPanel(Widget& root, const DataStorage& d, std::function<void()> onOk,
                                   std::function<void()> onClose) {
    const layout::ModalWindow modal = layout::AddModal(root, "InputPanel", 560, 330);
    Widget& win = modal.window;
    win.AddText("InputTitle", d.Tr("Please enter a numeric value.", "数値を入力してください。"), 28)
        .Anchors(0, 1, 1, 1)
        .Offsets(20, -84, -20, -24)
        .WithColor(palette::kGold)
        .bold = true;
    Widget& field = win.Add(std::make_unique<Widget>("CntInput", WidgetKind::InputField));
    field.Anchors(0, 1, 1, 1).Offsets(60, -184, -60, -104);
    field.look = Look::Card;
    field.color = palette::kParchment;
    field.fontSize = 32;
    // A number field: what is typed keeps only its digits.
    field.onEndEdit = [&field](const std::string& text) { field.text = DigitsOnly(text); };
    win.AddButton("BtnInputOk", d.Tr("OK", "決定"), std::move(onOk)).Anchors(0.05f, 0, 0.48f, 0).Offsets(0, 28, 0, 108);
    WireCloseButton(win.AddButton("BtnInputClose", "", {}), d, std::move(onClose))
        .Anchors(0.52f, 0, 0.95f, 0)
        .Offsets(0, 28, 0, 108)
        .look = Look::SecondaryButton;
    return {modal, field};
}

CountInputPanel AddCountInputPanel(Widget& root, const DataStorage& d, CountEntry& count) {
    // The buttons call into the panel, which exists only once it is built.
    auto panel = std::make_shared<std::optional<CountInputPanel>>();
    panel->emplace(AddCountInputPanel(
        root, d, [panel, &count] { (*panel)->Accept(count); }, [panel] { (*panel)->Close(); }));
    return **panel;
}

}  // namespace kit
