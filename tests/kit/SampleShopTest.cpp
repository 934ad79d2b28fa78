// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "kit/CountEntry.h"
#include "kit/Dialogs.h"
#include "kit/ItemRow.h"
#include "kit/RowList.h"
#include "kit/StandardScreen.h"
#include "kit/StatusBar.h"
#include "tests/support/TestGame.h"

namespace {

// A whole shop on the kit: a list of items, a purchase dialog with a count
// entry, and the purchase itself. Everything below is the shop's own rules
// and layout; the frame, the bars, the fade, Back/Pause/Close, the dialog,
// the rows and the count buttons come from the kit.
class SampleShop final : public StandardScreen {
public:
    explicit SampleShop(Context& ctx)
        : StandardScreen(ctx, "ShopGeneralForm", {.background = "Back/shop", .titleEn = "General shop", .titleJa = "雑貨屋"}),
          count_([this] { return Affordable(); }) {}

    static constexpr int kPrice = 150;
    int chosen = 0;

protected:
    void BuildContent() override {
        Widget& list = Content().AddScroll("ItemScroll").Fill(12);
        RowTemplate row;
        row.name = [](int item) { return "ItemNode" + std::to_string(item); };
        row.fill = [this](Widget& r, int item) {
            kit::FillItemRow(r, {Data().GetItemPicture(item), Data().ItemList[item], Data().GetItemName(item), kPrice});
        };
        row.onTap = [this](int item) { Choose(item); };
        kit::FillRows(list, {1, 2}, row, kit::NoItemsText(Data().IsJapanese()));

        Widget& dialog = Overlay(kit::AddConfirmDialog(
            Root(), "ConfPanel",
            {"", "", Data().Tr("To purchase", "購入する"), Data().Tr("Close", "しない"), [this] { Buy(); }, {}, 560, 460}));
        count_.Build(dialog.Child("Window"), Data()).Anchors(0.5f, 0.5f, 0.5f, 0.5f).Offsets(-200, -20, 200, 60);
    }

private:
    std::int32_t Affordable() { return static_cast<std::int32_t>(std::min<std::int64_t>(Data().money / kPrice, 99)); }
    void Choose(int item) {
        chosen = item;
        count_.Reset(1);
        Root().Child("ConfPanel/Window/MsgText").text = "- " + Data().GetItemName(item) + " -";
        Root().Child("ConfPanel").shown = true;
    }
    void Buy() {
        const std::int64_t total = static_cast<std::int64_t>(count_.Count()) * kPrice;
        if (count_.Count() < 1 || total > Data().money) return;
        Data().money -= total;
        Data().ItemList[chosen] += count_.Count();
        Status().RefreshMoney();
        Root().Child("ConfPanel").shown = false;
    }
    kit::CountEntry count_;
};

TEST(SampleShop, ListDialogAndCountEntryFromTheKit) {
    TestGame t;
    t.game.Scenes().Register("ShopGeneralForm", [&t] { return std::make_unique<SampleShop>(t.game.Ctx()); });
    t.Data().Load(t.Device().LanguageName());
    t.Data().money = 1000;  // six at 150
    t.Data().ItemList[2] = 4;
    t.Open("ShopGeneralForm");
    EXPECT_EQ(t.W("PlaceTitle/Text").text, "General shop");
    EXPECT_EQ(t.W("ItemNode2/PriceText").text, "150");

    t.Do("tap ItemNode2");
    EXPECT_TRUE(t.W("ConfPanel").shown);
    t.Do("tap BtnPlus");
    t.Do("tap BtnPlus");
    EXPECT_EQ(t.W("CountField").text, "3");
    t.Do("type CountField 40");  // cut to what the money allows
    EXPECT_EQ(t.W("CountField").text, "6");
    t.Do("tap BtnMinus");
    t.Do("tap ConfPanel/Window/BtnYes");
    EXPECT_FALSE(t.W("ConfPanel").shown);
    EXPECT_EQ(t.Data().money, 250);  // 1000 - 5 x 150
    EXPECT_EQ(t.Data().ItemList[2], 9);
    EXPECT_EQ(t.W("MoneyText").text, "250");

    t.Do("tap ItemNode1");
    t.Do("tap ConfPanel/Window/BtnNo");  // the kit's No hides the dialog
    EXPECT_FALSE(t.W("ConfPanel").shown);
    EXPECT_EQ(t.Data().money, 250);
}

}  // namespace
