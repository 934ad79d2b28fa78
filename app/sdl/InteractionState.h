// SPDX-License-Identifier: MIT
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Widget.h"

// What the pointer and keyboard are doing right now, shared by the input
// router (which changes it) and the painter (which shows it). Widget
// pointers are only compared against the live layout, never trusted alone:
// a handler may rebuild the tree under them.
struct InteractionState {
    Widget* pressed = nullptr;       // button held down
    Widget* focusedInput = nullptr;  // input field being typed into
    std::string composition;         // IME text not yet committed
    Widget* openDropdown = nullptr;  // drop-down showing its options
    int hoveredOption = -1;
    const void* screen = nullptr;  // the screen these pointers belong to

    void Forget() {
        pressed = focusedInput = openDropdown = nullptr;
        composition.clear();
        hoveredOption = -1;
    }
};

// Where a drop-down's option rows sit (canvas units): below it, or above
// when the list would leave the canvas.
inline std::vector<Rect> DropdownOptionRects(const Rect& box, std::size_t count) {
    float rowH = std::max(56.f, box.h);
    std::vector<Rect> rows;
    bool above = box.y - rowH * static_cast<float>(count) < 0;
    for (std::size_t i = 0; i < count; ++i) {
        float y = above ? box.y + box.h + rowH * static_cast<float>(i) : box.y - rowH * static_cast<float>(i + 1);
        rows.push_back({box.x, y, box.w, rowH});
    }
    return rows;
}
