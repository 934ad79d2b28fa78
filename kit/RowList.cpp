// SPDX-License-Identifier: MIT
#include "kit/RowList.h"

#include <memory>

namespace kit {

Widget& FillRows(Widget& list, const std::vector<int>& keys, const RowTemplate& row, const std::string& emptyText) {
    Widget& content = *list.Content();
    content.ClearChildren();
    for (int key : keys) {
        const std::string name = row.name ? row.name(key) : "Row" + std::to_string(key);
        Widget& r = content.Add(std::make_unique<Widget>(name, row.onTap ? WidgetKind::Button : WidgetKind::Panel));
        r.preferredSize = row.height;
        r.look = row.look;
        r.color = row.color;
        // Copies the callback and the key, since the template may be gone by the time of a tap, as
        // FillMemberRows' local one is.
        if (row.onTap) r.onClick = [tap = row.onTap, key] { tap(key); };
        // Runs last, so it may override the height, look and colour set above.
        if (row.fill) row.fill(r, key);
    }
    // The line sits on the view itself, over its top, so the content holds rows only.
    Widget* empty = nullptr;
    for (std::size_t i = 1; i < list.children.size(); ++i)
        if (list.children[i]->name == "EmptyText") empty = list.children[i].get();
    if (!empty && !emptyText.empty()) {
        empty = &list.AddText("EmptyText", "", 28).Anchors(0, 1, 1, 1).Offsets(0, -row.height, 0, 0);
        empty->color = colors::White;
    }
    if (empty) {
        empty->text = emptyText;
        // Also hides a line kept from an earlier fill once there are keys or no text.
        empty->shown = keys.empty() && !emptyText.empty();
    }
    ScrollToTop(list);
    return content;
}

void ScrollToTop(Widget& list) { list.scroll = 0; }

// Takes away the rows alone; an EmptyText that is showing stays.
void ClearRows(Widget& list) {
    list.Content()->ClearChildren();
    ScrollToTop(list);
}

}  // namespace kit
