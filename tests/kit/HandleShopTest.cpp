// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "kit/CountEntry.h"
#include "kit/Dialogs.h"
#include "kit/ItemRow.h"
#include "kit/RowList.h"
#include "kit/StandardScreen.h"
#include "kit/StatusBar.h"
#include "tests/support/TestGame.h"

namespace {

constexpr int kPrice = 150;

// The sample shop again, holding what it built: the dialog is a handle the
// shop keeps, so it writes `dialog_->message.text` and `dialog_->Show()`
// rather than reaching its widgets by name.
class HandleShop final : public StandardScreen {
public:
    explicit HandleShop(Context& ctx)
        : StandardScreen(ctx, "ShopGeneralForm", {.background = "Back/shop", .titleEn = "General shop", .titleJa = "雑貨屋"}),
          count_([this] { return static_cast<std::int32_t>(std::min<std::int64_t>(Data().money / kPrice, 99)); }) {}

protected:
    void BuildContent() override {
        const RowTemplate row{.name = [](int item) { return "ItemNode" + std::to_string(item); },
                              .fill = [this](Widget& r, int item) { FillRow(r, item); },
                              .onTap = [this](int item) { Choose(item); }};
        kit::FillRows(Content().AddScroll("ItemScroll").Fill(12), {1, 2}, row, kit::NoItemsText(Data().IsJapanese()));
        dialog_.emplace(kit::AddConfirmDialog(Root(), "ConfPanel",
                                              {.yes = Data().Tr("To purchase", "購入する"),
                                               .no = Data().Tr("Close", "しない"),
                                               .onYes = [this] { Buy(); },
                                               .height = 460}));
        Overlay(dialog_->shade);
        count_.Build(dialog_->window, Data()).Anchors(0.5f, 0.5f, 0.5f, 0.5f).Offsets(-200, -20, 200, 60);
    }

private:
    void FillRow(Widget& row, int item) {
        kit::FillItemRow(row, {Data().GetItemPicture(item), Data().ItemList[item], Data().GetItemName(item), kPrice});
    }
    void Choose(int item) {
        chosen_ = item;
        count_.Reset(1);
        dialog_->message.text = "- " + Data().GetItemName(item) + " -";
        dialog_->Show();
    }
    void Buy() {
        const std::int64_t total = static_cast<std::int64_t>(count_.Count()) * kPrice;
        if (count_.Count() < 1 || total > Data().money) return;
        Data().money -= total;
        Data().ItemList[chosen_] += count_.Count();
        Status().RefreshMoney();
        dialog_->Hide();
    }
    std::optional<kit::ConfirmDialog> dialog_;
    kit::CountEntry count_;
    int chosen_ = 0;
};

TEST(HandleShop, TheSampleShopBuiltWithHandlesSellsTheSame) {
    TestGame t;
    t.game.Scenes().Register("ShopGeneralForm", [&t] { return std::make_unique<HandleShop>(t.game.Ctx()); });
    t.Data().Load(t.Device().LanguageName());
    t.Data().money = 1000;
    t.Data().ItemList[2] = 4;
    t.Open("ShopGeneralForm");
    t.Do("tap ItemNode2");
    EXPECT_TRUE(t.W("ConfPanel").shown);
    EXPECT_EQ(t.W("ConfPanel/Window/MsgText").text, "- " + t.Data().GetItemName(2) + " -");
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
}

}  // namespace
