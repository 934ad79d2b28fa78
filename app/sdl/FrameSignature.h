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

    void Compute(const std::vector<Placed>& placed, const InteractionState& ui, const CanvasView& view,
                 const void* screen);
    // The number of leading widgets `other` shares with this signature.
    std::size_t CommonPrefix(const std::vector<std::uint64_t>& other) const;
};
