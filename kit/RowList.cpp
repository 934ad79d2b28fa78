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
        if (row.onTap) r.onClick = [tap = row.onTap, key] { tap(key); };
        if (row.fill) row.fill(r, key);
    }
    if (keys.empty() && !emptyText.empty()) {
        Widget& empty = content.AddText("EmptyText", emptyText, 28).Size(row.height);
        empty.color = colors::White;
    }
    ScrollToTop(list);
    return content;
}

void ScrollToTop(Widget& list) { list.scroll = 0; }

void ClearRows(Widget& list) {
    list.Content()->ClearChildren();
    ScrollToTop(list);
}

}  // namespace kit
