// SPDX-License-Identifier: MIT
#include "kit/StatusBar.h"

#include <cstdlib>

#include "kit/Palette.h"

std::string GroupThousands(long long value) {
    // Negating as unsigned keeps the lowest long long from overflowing; the sign is put back at
    // the end.
    std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value) : value);
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        int left = n - 1 - i;
        // A comma follows a digit when a multiple of three digits is left: 1234567 gets one after
        // 1 (6 left) and after 4 (3 left), giving 1,234,567. The last digit has 0 left and gets
        // none.
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return value < 0 ? "-" + out : out;
}

namespace {
// One counter cell: a title over its value.
StatusBar::Cell AddCell(Widget& panel, const std::string& cell, const std::string& title, const std::string& value, float x0,
                        float y0, float x1, float y1) {
    Widget& c = panel.AddPanel(cell).Anchors(x0, y0, x1, y1).Offsets(4, 3, -4, -3);
    c.look = Look::Plain;
    c.color = Color::Rgb255(0, 0, 0, 60);
    Widget& t =
        c.AddText(title, "", 20).Anchors(0, 0.5f, 1, 1).Offsets(10, 0, -6, 0).Align(TextAlign::Left).WithColor(palette::kGold);
    Widget& v = c.AddText(value, "", 26).Anchors(0, 0, 1, 0.55f).Offsets(10, 0, -10, 0).Align(TextAlign::Right);
    return {c, t, v};
}
}  // namespace

Widget& StatusBar::Build(Widget& root) {
    Widget& p = root.AddPanel("StatePanel").Anchors(0, 1, 1, 1).Offsets(0, -kHeight, 0, 0);
    p.look = Look::DarkWindow;
    p.color = palette::kWood;
    const Cell money = AddCell(p, "MoneyPanel", "MoneyTitle", "MoneyText", 0, 0.5f, 0.4f, 1);
    const Cell food = AddCell(p, "FoodPanel", "FoodTitle", "FoodText", 0.4f, 0.5f, 0.7f, 1);
    const Cell mana = AddCell(p, "ManaPanel", "ManaTitle", "ManaText", 0.7f, 0.5f, 1, 1);
    const Cell wait = AddCell(p, "WaitPanel", "WaitTitle", "WaitText", 0, 0, 0.5f, 0.5f);
    const Cell cost = AddCell(p, "CostPanel", "CostTitle", "CostText", 0.5f, 0, 1, 0.5f);
    panel_ = &p;
    cells_.emplace(Cells{money, food, mana, wait, cost});
    StateLocalize();
    Refresh();
    return p;
}

void StatusBar::StateLocalize() {
    cells_->money.title.text = data_.Tr("Money", "所持金");
    cells_->food.title.text = data_.Tr("Food", "食料");
    cells_->mana.title.text = data_.Tr("Manastone", "魔石");
    cells_->wait.title.text = data_.Tr("Waiting members", "待機メンバー");
    cells_->cost.title.text = data_.Tr("Consumed food per day", "1日の消費食料");
}

void StatusBar::Refresh() {
    RefreshMoney();
    RefreshFood();
    RefreshMana();
    RefreshMembers();
}

void StatusBar::RefreshMoney() { cells_->money.value.text = GroupThousands(data_.money); }
void StatusBar::RefreshFood() { ShowFood(data_.food); }
void StatusBar::RefreshMana() { cells_->mana.value.text = std::to_string(data_.mana); }
void StatusBar::ShowFood(long long food) { cells_->food.value.text = std::to_string(food); }

void StatusBar::RefreshMembers() {
    cells_->wait.value.text = std::to_string(data_.GetWaitMember()) + " / " + std::to_string(data_.Guild_Member_ID.size());
    cells_->cost.value.text = std::to_string(data_.GetQuestTotalFood());
}
