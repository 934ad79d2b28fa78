// SPDX-License-Identifier: MIT
#pragma once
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
    void StateLocalize();   // titles, by language
    void Refresh();         // every value
    void RefreshMoney();
    void RefreshFood();
    void RefreshMana();
    void RefreshMembers();  // waiting text and food cost
    Widget& Panel() { return *panel_; }
    // The counter panels floating amounts attach to.
    Widget& MoneyPanel();
    Widget& FoodPanel();
    Widget& ManaPanel();

    static constexpr float kHeight = 150;

private:
    DataStorage& data_;
    Widget* panel_ = nullptr;
};

// "1,999,999,999": money with thousands separators (a leading minus kept).
std::string GroupThousands(long long value);
