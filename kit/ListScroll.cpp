/*
 * Makes an empty scroll whose padding and spacing sit on its content, so they hold for rows added
 * later.
 */
#include "kit/ListScroll.h"

namespace kit {

Widget& AddListScroll(Widget& parent, const std::string& name, float spacing) {
    Widget& list = parent.AddScroll(name).Fill();
    list.Content()->padding = 12;
    list.Content()->spacing = spacing;
    return list;
}

}  // namespace kit
