// SPDX-License-Identifier: MIT
#include "kit/ListScroll.h"

#include "kit/ScrollBar.h"

namespace kit {

Widget& AddListScroll(Widget& parent, const std::string& name, float spacing) {
    Widget& list = parent.AddScroll(name).Fill();
    kit::AddScrollBar(list);
    list.Content()->padding = 12;
    list.Content()->spacing = spacing;
    return list;
}

}  // namespace kit
