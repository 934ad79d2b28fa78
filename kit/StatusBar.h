// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <string>

#include "platform/Widget.h"
#include "state/DataStorage.h"

// The status bar `StatePanel`: money, food, manastones, waiting members and
// the day's food cost, with their titles in the current language.
class StatusBar {
public:
    explicit StatusBar(DataStorage& data) : data_(data) {}
    // Builds StatePanel at the top of `root` (height kHeight).
    Widget& Build(Widget& root);
    void StateLocalize();  // titles, by language
    void Refresh();        // every value
    void RefreshMoney();
    void RefreshFood();
    void RefreshMana();
    void RefreshMembers();  // waiting text and food cost
    // Shows `food` in place of the stored food until the next refresh (the
    // day end shows what its charge will leave).
    void ShowFood(long long food);
    Widget& Panel() { return *panel_; }
    // The counter panels floating amounts attach to.
    Widget& MoneyPanel() { return cells_->money.panel; }
    Widget& FoodPanel() { return cells_->food.panel; }
    Widget& ManaPanel() { return cells_->mana.panel; }

    static constexpr float kHeight = 150;

    // One counter: its panel, its title and its value.
    struct Cell {
        Widget& panel;
        Widget& title;
        Widget& value;
    };

private:
    struct Cells {
        Cell money, food, mana, wait, cost;
    };
    DataStorage& data_;
    Widget* panel_ = nullptr;
    std::optional<Cells> cells_;
};

// "1,999,999,999": money with thousands separators (a leading minus kept).
std::string GroupThousands(long long value);
