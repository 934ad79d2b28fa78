// SPDX-License-Identifier: MIT
#include "kit/StatusBar.h"

#include <cstdlib>

#include "kit/Palette.h"

std::string GroupThousands(long long value) {
    std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value) : value);
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return value < 0 ? "-" + out : out;
}

namespace {
// One counter cell: a title over its value.
Widget& AddCell(Widget& panel, const std::string& cell, const std::string& title, const std::string& value,
                float x0, float y0, float x1, float y1) {
    Widget& c = panel.AddPanel(cell).Anchors(x0, y0, x1, y1).Offsets(4, 3, -4, -3);
    c.look = Look::Plain;
    c.color = Color::Rgb255(0, 0, 0, 60);
    c.AddText(title, "", 20).Anchors(0, 0.5f, 1, 1).Offsets(10, 0, -6, 0).Align(TextAlign::Left).WithColor(palette::kGold);
    c.AddText(value, "", 26).Anchors(0, 0, 1, 0.55f).Offsets(10, 0, -10, 0).Align(TextAlign::Right);
    return c;
}
}  // namespace

Widget& StatusBar::Build(Widget& root) {
    Widget& p = root.AddPanel("StatePanel").Anchors(0, 1, 1, 1).Offsets(0, -kHeight, 0, 0);
    p.look = Look::DarkWindow;
    p.color = palette::kWood;
    AddCell(p, "MoneyPanel", "MoneyTitle", "MoneyText", 0, 0.5f, 0.4f, 1);
    AddCell(p, "FoodPanel", "FoodTitle", "FoodText", 0.4f, 0.5f, 0.7f, 1);
    AddCell(p, "ManaPanel", "ManaTitle", "ManaText", 0.7f, 0.5f, 1, 1);
    AddCell(p, "WaitPanel", "WaitTitle", "WaitText", 0, 0, 0.5f, 0.5f);
    AddCell(p, "CostPanel", "CostTitle", "CostText", 0.5f, 0, 1, 0.5f);
    panel_ = &p;
    StateLocalize();
    Refresh();
    return p;
}

void StatusBar::StateLocalize() {
    panel_->Child("MoneyTitle").text = data_.Tr("Money", "所持金");
    panel_->Child("FoodTitle").text = data_.Tr("Food", "食料");
    panel_->Child("ManaTitle").text = data_.Tr("Manastone", "魔石");
    panel_->Child("WaitTitle").text = data_.Tr("Waiting members", "待機メンバー");
    panel_->Child("CostTitle").text = data_.Tr("Consumed food per day", "1日の消費食料");
}

void StatusBar::Refresh() {
    RefreshMoney();
    RefreshFood();
    RefreshMana();
    RefreshMembers();
}

void StatusBar::RefreshMoney() { panel_->Child("MoneyText").text = GroupThousands(data_.money); }
void StatusBar::RefreshFood() { panel_->Child("FoodText").text = std::to_string(data_.food); }
void StatusBar::RefreshMana() { panel_->Child("ManaText").text = std::to_string(data_.mana); }

void StatusBar::RefreshMembers() {
    panel_->Child("WaitText").text =
        std::to_string(data_.GetWaitMember()) + " / " + std::to_string(data_.Guild_Member_ID.size());
    panel_->Child("CostText").text = std::to_string(data_.GetQuestTotalFood());
}

Widget& StatusBar::MoneyPanel() { return panel_->Child("MoneyPanel"); }
Widget& StatusBar::FoodPanel() { return panel_->Child("FoodPanel"); }
Widget& StatusBar::ManaPanel() { return panel_->Child("ManaPanel"); }
