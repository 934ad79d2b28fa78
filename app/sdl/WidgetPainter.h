#pragma once
#include <SDL.h>

#include <vector>

#include "app/sdl/CanvasView.h"
#include "app/sdl/InteractionState.h"
#include "app/sdl/PanelPainter.h"
#include "app/sdl/SpriteStore.h"
#include "app/sdl/TextCache.h"
#include "platform/Widget.h"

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
    void PaintRange(const std::vector<Placed>& placed, std::size_t begin, std::size_t end);
    void PaintOverlays(const std::vector<Placed>& placed);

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
    void SetClip(const Rect& clip);

    SDL_Renderer* renderer_;
    TextCache& texts_;
    SpriteStore& sprites_;
    PanelPainter& panels_;
    const CanvasView* view_ = nullptr;
    const InteractionState* ui_ = nullptr;
    bool hasChildren_ = false;
};

// Whether a laid-out widget shows at all inside the scroll views around it.
bool InsideClip(const Placed& p);

// The frame style of a visual role with the widget's colour as its fill.
PanelPainter::Style StyleFor(Look look, const Color& color);
