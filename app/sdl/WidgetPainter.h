// SPDX-License-Identifier: MIT
#pragma once
#include <SDL.h>

#include <vector>

#include "app/sdl/CanvasView.h"
#include "app/sdl/InteractionState.h"
#include "app/sdl/PanelPainter.h"
#include "app/sdl/SpriteStore.h"
#include "app/sdl/TextCache.h"
#include "platform/Widget.h"

// Stands in for whole rows of scroll lists (see ScrollRowCache): a row's
// entries are drawn in one go, from a picture of the row kept between frames.
class RowStandIn {
public:
    virtual ~RowStandIn() = default;
    // The end of the row whose first entry is `i`, or `i` when no row starts there.
    virtual std::size_t RowEnd(std::size_t i) const = 0;
    // Draws the row's entries [begin, end); false to have them painted one by one.
    virtual bool DrawRow(const std::vector<Placed>& placed, std::size_t begin, std::size_t end) = 0;
};

// Draws a laid-out widget tree: frames by visual role, pictures, texts,
// bars, and the controls' states (pressed, disabled, focused, open).
class WidgetPainter {
public:
    WidgetPainter(SDL_Renderer* renderer, TextCache& texts, SpriteStore& sprites, PanelPainter& panels)
        : renderer_(renderer), texts_(texts), sprites_(sprites), panels_(panels) {}

    void Paint(const std::vector<Placed>& placed, const CanvasView& view, const InteractionState& ui);
    // The same in pieces: Begin, then the entries [begin, end) of `placed`
    // in one or more ranges (a cached layer may stand for the first ones),
    // then the open drop-down's list over everything.
    void Begin(const CanvasView& view, const InteractionState& ui);
    // Widgets wholly hidden by an opaque panel or picture later in the same
    // range are skipped: their pixels would all be painted over.
    void PaintRange(const std::vector<Placed>& placed, std::size_t begin, std::size_t end);
    std::size_t CoveredLastRange() const { return coveredCount_; }
    void SetCulling(bool on) { culling_ = on; }
    // Everything a laid-out widget may paint (canvas units, within its
    // clip); false when that cannot be known beforehand. Call after Begin.
    bool PaintedBounds(const Placed& p, Rect& bounds);
    void PaintOverlays(const std::vector<Placed>& placed);
    // Rows of scroll lists drawn by `rows` (nullptr: every entry painted).
    void SetRowStandIn(RowStandIn* rows) { rows_ = rows; }
    // Paints entries [begin, end) into the current target, unclipped and
    // seen through `view` (a row's own picture), then goes back to the
    // window's view. Nothing is culled.
    void PaintUnclipped(const std::vector<Placed>& placed, std::size_t begin, std::size_t end, const CanvasView& view);

private:
    void PaintWidget(const Placed& p, bool pressed, bool focused);
    void PaintFrame(const Widget& w, const SDL_Rect& r, bool pressed);
    void PaintSprite(const Widget& w, const SDL_Rect& r, Color tint);
    void PaintText(const Widget& w, const Rect& canvasRect, const std::string& text, Color color);
    void PaintSlider(const Widget& w, const Rect& r);
    void PaintDropdown(const Widget& w, const Rect& r);
    void PaintInput(const Widget& w, const Rect& r, bool focused);
    void PaintDropdownList(const Widget& w, const Rect& r, int hovered);
    void FillRect(const SDL_Rect& r, Color c);
    // Marks covered_[i - begin] for every entry of [begin, end) an opaque
    // entry after it (in the range) hides wholly.
    void MarkCovered(const std::vector<Placed>& placed, std::size_t begin, std::size_t end);
    // The part of a laid-out widget that is certainly opaque once painted
    // (canvas units); false when none is.
    bool OpaqueArea(const Placed& p, Rect& area);
    // How PaintText draws a text: its texture, where and with what tint;
    // nullptr when there is nothing to draw.
    const TextCache::Entry* PlaceText(const Widget& w, const Rect& rect, const std::string& text, Color color, SDL_Rect& dst,
                                      SDL_Color& tint);
    void SetClip(const Rect& clip);

    SDL_Renderer* renderer_;
    TextCache& texts_;
    SpriteStore& sprites_;
    PanelPainter& panels_;
    const CanvasView* view_ = nullptr;
    const InteractionState* ui_ = nullptr;
    bool hasChildren_ = false;
    bool culling_ = true;
    bool unclipped_ = false;
    RowStandIn* rows_ = nullptr;
    std::vector<char> covered_;
    std::vector<Rect> above_;     // opaque areas seen so far, kept between frames
    TextCache::Request request_;  // the text being placed, kept between frames
    std::size_t coveredCount_ = 0;
};

// Whether the nearest framed ancestor is a dark window (status bar, dialogs,
// the log), where dark or saturated blue text needs an outline to be read.
bool OnDarkWindow(const Widget& w);
// A scroll view's plain content panel: only a holder for its rows, not painted.
bool IsScrollHolder(const Widget& w);

// Whether a laid-out widget shows at all inside the scroll views around it.
bool InsideClip(const Placed& p);

// The frame style of a visual role with the widget's colour as its fill.
PanelPainter::Style StyleFor(Look look, const Color& color);
