// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <optional>

#include "kit/ScreenFrame.h"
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

    void Open();  // title, the five options, the first category
    void Rebuild(int category);
    void Close();
    void ShowInfo(int itemNo);
    void CloseInfo();
    // The information window's shade, for the screen's overlays.
    Widget& InfoPanel() { return ui_->info.shade; }

private:
    // What Build makes: the list with its title, category choice and rows,
    // and the information window.
    struct Widgets {
        Widget& list;
        Widget& title;
        Widget& sort;
        Widget& scroll;
        layout::ModalWindow info;
        Widget& picture;
        Widget& count;
        Widget& name;
        Widget& priceIcon;
        Widget& price;
        Widget& text;
    };
    DataStorage& data_;
    Widget& root_;
    std::optional<Widgets> ui_;
    std::function<void(int)> onRow_;
};
