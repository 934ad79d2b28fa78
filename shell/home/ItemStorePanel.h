// SPDX-License-Identifier: MIT
#pragma once
#include <functional>

#include "platform/Widget.h"
#include "state/DataStorage.h"

// The guild's item store on the home: a list of the items held, by
// category, and the information window of one item.
class ItemStorePanel {
public:
    struct Category {
        const char* en;
        const char* ja;
        int first, last;  // item numbers, both included
    };
    static constexpr int kCategories = 5;
    static const Category& CategoryAt(int index);

    // `root` holds the panels "ItemList" and "ItemInfoPanel" (see Build).
    ItemStorePanel(DataStorage& data, Widget& root) : data_(data), root_(root) {}
    // Adds both panels, hidden; rows call `onRow` with their item number.
    void Build(std::function<void(int)> onRow, std::function<void(int)> onCategory, std::function<void()> onClose,
               std::function<void()> onInfoClose);

    void Open();               // title, the five options, the first category
    void Rebuild(int category);
    void Close();
    void ShowInfo(int itemNo);
    void CloseInfo();

private:
    DataStorage& data_;
    Widget& root_;
    std::function<void(int)> onRow_;
};
