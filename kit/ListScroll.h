// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "platform/Widget.h"

namespace kit {
// A list of rows over the whole of `parent`: the scroll `name`, its rows
// 12 px in from its edges and `spacing` apart (fill it with FillRows).
Widget& AddListScroll(Widget& parent, const std::string& name, float spacing);
}  // namespace kit
