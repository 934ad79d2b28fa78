// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <vector>

#include "app/sdl/CanvasView.h"
#include "app/sdl/InteractionState.h"
#include "platform/Widget.h"

// What a frame would show, as numbers: one hash per laid-out widget of every
// field the painter reads (place, clip, look, colour, text, picture, fill,
// control state...), in draw order, plus one for the pointer and keyboard
// state and the window's size. Two frames with equal signatures draw the same
// pixels, so the front end draws a frame only when its signature changed,
// and redraws only from the first widget that differs. Screens call nothing:
// the plain widget fields are read as they are.
struct FrameSignature {
    std::vector<std::uint64_t> widgets;  // per entry of the layout, in draw order
    std::uint64_t overlay = 0;           // pointer, focus, open drop-down, window size
    std::uint64_t whole = 0;             // everything above folded into one

    void Compute(const std::vector<Placed>& placed, const InteractionState& ui, const CanvasView& view, const void* screen);
    // The number of leading widgets `other` shares with this signature.
    std::size_t CommonPrefix(const std::vector<std::uint64_t>& other) const;
};

// What a scroll list's row [begin, end) shows wherever it is moved by whole
// pixels: every entry's fields with its pixel rect counted from (x, y), the
// row's whole-pixel place, the output's scale and where within a pixel the
// row starts.
std::uint64_t RowContentHash(const std::vector<Placed>& placed, std::size_t begin, std::size_t end, const InteractionState& ui,
                             const CanvasView& view, int x, int y, float fracX, float fracY);
