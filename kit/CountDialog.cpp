/*
 * Lays out the purchase dialog and its number entry as two modal windows under the same root. It
 * holds no count and no price: each button only calls its handler, and the screen that supplied
 * the handlers must find the widgets by name and write the texts. Widget names are therefore part
 * of the contract with the screens.
 */
#include "kit/CountDialog.h"

#include <memory>

#include "kit/ScreenFrame.h"

void BuildCountDialog(Widget& root, const DataStorage& d, const std::string& priceIcon, CountDialogHandlers h) {
    // The upper texts hang from the top edge and the controls stand on the bottom edge, so the
    // height of 760 keeps them apart: BuyText ends 430 below the top, 330 above the bottom, and
    // the count row reaches up to 310.
    Widget& win = layout::AddModalWindow(root, "ConfPanel", 600, 760);
    win.AddText("MsgTitle", "", 30).Anchors(0, 1, 1, 1).Offsets(20, -70, -20, -16).WithColor(palette::kGold).bold = true;
    Widget& icon = win.AddImage("Icon").Anchors(0.5f, 1, 0.5f, 1).Offsets(-70, -220, 70, -80);
    icon.AddText("Caption", "", 26).Anchors(0, 0, 1, 0).Offsets(0, -4, 0, 30).Align(TextAlign::Right).bold = true;
    win.AddText("InfoText", "", 22).Anchors(0, 1, 1, 1).Offsets(24, -340, -24, -230);
    win.AddText("BuyText", d.Tr("How many items\nwould you like to purchase?", "いくつ購入しますか？"), 26)
        .Anchors(0, 1, 1, 1).Offsets(24, -430, -24, -350);

    // The count row spans -270 to 270 around the centre, with gaps of 12 between its four buttons;
    // widening one means moving its neighbours.
    const float rowBottom = 230, rowTop = 310;
    Widget& minus = win.AddButton("BtnMinus", "-", h.minus).Anchors(0.5f, 0, 0.5f, 0).Offsets(-270, rowBottom, -190, rowTop);
    minus.look = Look::SecondaryButton;
    minus.Child("Text").fontSize = 40;
    Widget& cnt = win.AddButton("BtnCnt", "", h.inputCnt).Anchors(0.5f, 0, 0.5f, 0).Offsets(-178, rowBottom, 50, rowTop);
    cnt.look = Look::Card;
    cnt.color = colors::White;
    // The number has its own text child, which starts at 1 and changes only when the screen
    // rewrites it.
    cnt.AddText("CntText", "1", 34).Fill(6).WithColor(colors::DarkText).bold = true;
    Widget& plus = win.AddButton("BtnPlus", "+", h.plus).Anchors(0.5f, 0, 0.5f, 0).Offsets(62, rowBottom, 142, rowTop);
    plus.look = Look::SecondaryButton;
    plus.Child("Text").fontSize = 40;
    Widget& max = win.AddButton("BtnPlusMax", "MAX", h.plusMax).Anchors(0.5f, 0, 0.5f, 0).Offsets(154, rowBottom, 270, rowTop);
    max.look = Look::SecondaryButton;

    win.AddImage("PriceIcon", priceIcon).Anchors(0.5f, 0, 0.5f, 0).Offsets(-150, 140, -106, 184);
    win.AddText("Price", "", 32).Anchors(0.5f, 0, 0.5f, 0).Offsets(-96, 136, 220, 188).Align(TextAlign::Left).bold = true;
    win.AddButton("BtnYES", d.Tr("To purchase", "購入する"), h.accept).Anchors(0.05f, 0, 0.48f, 0).Offsets(0, 24, 0, 104);
    win.AddButton("BtnNo", d.Tr("Close", "しない"), h.close).Anchors(0.52f, 0, 0.95f, 0).Offsets(0, 24, 0, 104).look =
        Look::SecondaryButton;

    // Added after ConfPanel, so that it lies over the dialog it is opened from.
    Widget& input = layout::AddModalWindow(root, "InputPanel", 540, 360);
    input.AddText("Title", d.Tr("Please enter a numeric value.", "数値を入力してください。"), 28)
        .Anchors(0, 1, 1, 1).Offsets(20, -80, -20, -20);
    Widget& field = input.Add(std::make_unique<Widget>("InputField", WidgetKind::InputField));
    field.Anchors(0.5f, 1, 0.5f, 1).Offsets(-200, -190, 200, -110);
    field.look = Look::Card;
    field.color = colors::White;
    field.fontSize = 34;
    field.placeholder = "0";
    // The handler gets no argument, so the screen has to read the typed text from InputField
    // itself.
    input.AddButton("BtnOK", d.Tr("OK", "決定"), h.inputAccept).Anchors(0.05f, 0, 0.48f, 0).Offsets(0, 24, 0, 104);
    input.AddButton("BtnClose", d.Tr("Close", "とじる"), h.inputClose).Anchors(0.52f, 0, 0.95f, 0).Offsets(0, 24, 0, 104).look =
        Look::SecondaryButton;
}
