// SPDX-License-Identifier: MIT
#pragma once
#include <SDL.h>

#include <vector>

#include "app/Game.h"
#include "app/sdl/CanvasView.h"
#include "app/sdl/InteractionState.h"

// Turns mouse, touch, wheel and keyboard events into the game's single
// tracked touch and widget actions: press-and-release relays, clicks on
// release over the pressed button, drag and wheel scrolling, sliders,
// drop-downs and text entry (with IME composition).
class InputRouter {
public:
    explicit InputRouter(InteractionState& ui) : ui_(ui) {}

    // Call once per frame before the events: Began/Moved become Stationary,
    // Ended becomes None.
    void BeginFrame(Game& game);
    void Handle(const SDL_Event& e, Game& game, const CanvasView& view);
    // Cancels a press in progress (the window lost focus).
    void CancelPress(Game& game);

private:
    void PointerDown(Game& game, Vec2 p);
    void PointerMove(Game& game, Vec2 p);
    void PointerUp(Game& game, Vec2 p);
    void Wheel(Game& game, Vec2 p, float amount);
    void Key(const SDL_KeyboardEvent& k, Game& game);
    void EndEdit();
    void Edited(Widget& w);
    void SetSlider(Widget& w, const Rect& r, float x);

    // The layout of the current screen, fresh for each event.
    bool Relayout(Game& game);
    const Placed* FindPlaced(const Widget* w) const;
    Widget* HitTest(Vec2 p, Widget** scrollView) const;
    bool Alive(const Widget* w) const { return w && FindPlaced(w); }

    InteractionState& ui_;
    std::vector<Placed> placed_;
    bool down_ = false;
    bool endNextFrame_ = false;
    bool dragging_ = false;
    Vec2 downAt{}, last_{};
    Widget* scrollTarget_ = nullptr;
    Widget* sliderTarget_ = nullptr;
    SDL_FingerID finger_ = -1;
};
