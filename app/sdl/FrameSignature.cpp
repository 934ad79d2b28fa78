// SPDX-License-Identifier: MIT
#include "app/sdl/FrameSignature.h"

#include <cstring>
#include <functional>
#include <string_view>

#include "app/sdl/WidgetPainter.h"

namespace {

// A 64-bit running hash: cheap mixing of whole words, which is all a frame's
// few hundred widgets need to tell "same" from "changed".
struct Hasher {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    void Word(std::uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
    }
    // Hashes the bit pattern, not the value, so 0.0 and -0.0 count as different; that costs at
    // most one needless repaint.
    void Float(float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Word(bits);
    }
    void Pointer(const void* p) { Word(reinterpret_cast<std::uintptr_t>(p)); }
    // The length goes in first, even for an empty string, so text moving from one field to the
    // next still changes the hash.
    void Text(const std::string& s) {
        Word(s.size());
        if (!s.empty()) Word(std::hash<std::string_view>{}(s));
    }
    void RectOf(const Rect& r) {
        Float(r.x);
        Float(r.y);
        Float(r.w);
        Float(r.h);
    }
    void ColorOf(const Color& c) {
        Float(c.r);
        Float(c.g);
        Float(c.b);
        Float(c.a);
    }
};

// `place` stands for where the widget is; `withClip` false leaves the clip
// out (a row's own picture is painted unclipped).
std::uint64_t HashOf(const Placed& p, const InteractionState& ui, const Rect& place, bool withClip) {
    const Widget& w = *p.widget;
    Hasher h;
    h.Pointer(&w);
    h.Pointer(w.parent);
    h.RectOf(place);
    if (withClip) h.RectOf(p.clip);
    h.Word(static_cast<std::uint64_t>(w.kind) | static_cast<std::uint64_t>(w.look) << 8 |
           static_cast<std::uint64_t>(w.align) << 16 | static_cast<std::uint64_t>(w.valign) << 24 |
           static_cast<std::uint64_t>(w.wrap) << 32 | static_cast<std::uint64_t>(w.bold) << 33 |
           static_cast<std::uint64_t>(w.preserveAspect) << 34 | static_cast<std::uint64_t>(w.interactable) << 35 |
           static_cast<std::uint64_t>(w.children.empty()) << 36 | static_cast<std::uint64_t>(&w == ui.pressed) << 37 |
           static_cast<std::uint64_t>(&w == ui.focusedInput) << 38 |
           // What the painter reads from the ancestors, so a cached layer
           // never keeps a widget whose surroundings changed its look.
           static_cast<std::uint64_t>((w.kind == WidgetKind::Text || w.kind == WidgetKind::Button) && OnDarkWindow(w)) << 39 |
           static_cast<std::uint64_t>(IsScrollHolder(w)) << 40);
    h.ColorOf(w.color);
    h.Word(static_cast<std::uint64_t>(static_cast<std::uint32_t>(w.fontSize)));
    h.Text(w.text);
    h.Text(w.sprite);
    h.Float(w.fill);
    switch (w.kind) {
        case WidgetKind::Slider:
            h.Float(w.value);
            h.Float(w.minValue);
            h.Float(w.maxValue);
            break;
        case WidgetKind::Dropdown:
            h.Word(static_cast<std::uint64_t>(static_cast<std::uint32_t>(w.selected)));
            for (const std::string& o : w.options) h.Text(o);
            break;
        case WidgetKind::InputField:
            h.Text(w.placeholder);
            if (&w == ui.focusedInput) h.Text(ui.composition);
            break;
        default: break;
    }
    return h.h;
}

}  // namespace

void FrameSignature::Compute(const std::vector<Placed>& placed, const InteractionState& ui, const CanvasView& view,
                             const void* screen) {
    widgets.resize(placed.size());
    Hasher all;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        widgets[i] = HashOf(placed[i], ui, placed[i].rect, true);
        all.Word(widgets[i]);
    }
    Hasher o;
    o.Pointer(screen);
    o.Pointer(ui.pressed);
    o.Pointer(ui.focusedInput);
    o.Pointer(ui.openDropdown);
    o.Word(static_cast<std::uint64_t>(static_cast<std::uint32_t>(ui.hoveredOption)));
    o.Text(ui.composition);
    o.Word(static_cast<std::uint64_t>(view.outputW) << 32 | static_cast<std::uint32_t>(view.outputH));
    o.Float(view.scale);
    overlay = o.h;
    all.Word(overlay);
    all.Word(placed.size());
    whole = all.h;
}

// Stops at the first mismatch: {5, 7, 9} against {5, 7, 8, 9} gives 2, although 9 occurs in both.
// If one list is the start of the other, the result is the shorter length, so it does not prove
// equality by itself.
std::size_t FrameSignature::CommonPrefix(const std::vector<std::uint64_t>& other) const {
    std::size_t n = std::min(widgets.size(), other.size());
    std::size_t i = 0;
    while (i < n && widgets[i] == other[i]) ++i;
    return i;
}

std::uint64_t RowContentHash(const std::vector<Placed>& placed, std::size_t begin, std::size_t end, const InteractionState& ui,
                             const CanvasView& view, int x, int y, float fracX, float fracY) {
    Hasher h;
    h.Float(view.scale);
    h.Float(fracX);
    h.Float(fracY);
    for (std::size_t i = begin; i < end; ++i) {
        // In whole pixels from the row's place: free of the float noise of
        // the layout's sums, which differs from one scroll position to the next.
        SDL_Rect r = view.ToPixelRect(placed[i].rect);
        Rect place{static_cast<float>(r.x - x), static_cast<float>(r.y - y), static_cast<float>(r.w), static_cast<float>(r.h)};
        h.Word(HashOf(placed[i], ui, place, false));
    }
    return h.h;
}
