// SPDX-License-Identifier: MIT
#include "app/sdl/InputRouter.h"

#include <cmath>
#include <functional>

#include "platform/HitTest.h"

namespace {

// How far a press may travel (canvas units) before it becomes a drag.
constexpr float kDragThreshold = 14;
// Canvas units per wheel notch; a precise amount of 0.5 scrolls 40.
constexpr float kWheelStep = 80;

bool Inside(const Rect& r, Vec2 p) { return r.Contains(p.x, p.y); }

void Call(const std::function<void()>& f) {
    if (!f) return;
    auto copy = f;  // the handler may destroy the widget that holds it
    copy();
}

// Index where the last UTF-8 character starts, found by stepping back over continuation bytes
// (10xxxxxx). For the bytes 61 C3 A9 it passes A9, stops at C3 and returns 1. An empty string
// gives 0.
std::size_t Utf8Back(const std::string& s) {
    std::size_t i = s.size();
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
    }
    return i;
}

}  // namespace

// Rebuilds placed_, which makes earlier results of FindPlaced invalid. Without a screen it returns
// false and leaves placed_ empty, so Alive is false for every widget.
bool InputRouter::Relayout(Game& game) {
    Screen* screen = game.Scenes().Current();
    if (screen != ui_.screen) {
        ui_.Forget();
        ui_.screen = screen;
        // down_ is kept, so a press that outlives its screen still gets its end in PointerUp.
        scrollTarget_ = sliderTarget_ = nullptr;
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
    }
    placed_.clear();
    if (!screen) return false;
    LayoutTree(screen->Root(), {0, 0, CanvasView::kWidth, CanvasView::kHeight}, placed_);
    return true;
}

// Compares addresses and never follows `w`, so it may be asked about a widget that is already
// gone.
const Placed* InputRouter::FindPlaced(const Widget* w) const {
    for (const Placed& p : placed_)
        if (p.widget == w) return &p;
    return nullptr;
}

Widget* InputRouter::HitTest(Vec2 p, Widget** scrollView) const { return ::HitTest(placed_, p, scrollView); }

void InputRouter::BeginFrame(Game& game) {
    TouchState& t = game.Input().touch;
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
    else if (t.phase == TouchPhase::Ended) t.phase = TouchPhase::None;
    // Must follow the ageing above, which it overrides: a tap within one frame shows Began, then
    // Ended in the next frame, then None.
    if (endNextFrame_) {
        t.phase = TouchPhase::Ended;
        endNextFrame_ = false;
    }
    game.Input().backPressed = false;
}

// The pressed widget gets its onPressUp but no onClick, so a press cut short triggers no action.
void InputRouter::CancelPress(Game& game) {
    if (!down_) return;
    down_ = false;
    Relayout(game);
    if (Alive(ui_.pressed)) Call(ui_.pressed->onPressUp);
    ui_.pressed = nullptr;
    scrollTarget_ = sliderTarget_ = nullptr;
    TouchState& t = game.Input().touch;
    if (t.phase != TouchPhase::None) t.phase = TouchPhase::Ended;
}

void InputRouter::Handle(const SDL_Event& e, Game& game, const CanvasView& view) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            PointerDown(game, view.PointToCanvas(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            PointerMove(game, view.PointToCanvas(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            PointerUp(game, view.PointToCanvas(e.button.x, e.button.y));
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            float amount = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
            Wheel(game, view.PointToCanvas(mx, my), amount);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only the first finger is tracked, as the game polls a single touch.
            if (e.type == SDL_FINGERDOWN && finger_ == -1) finger_ = e.tfinger.fingerId;
            if (e.tfinger.fingerId != finger_) return;
            Vec2 p = view.ToCanvas(e.tfinger.x * view.outputW, e.tfinger.y * view.outputH);
            if (e.type == SDL_FINGERDOWN) PointerDown(game, p);
            else if (e.type == SDL_FINGERMOTION) PointerMove(game, p);
            else {
                PointerUp(game, p);
                finger_ = -1;
            }
            break;
        }
        case SDL_TEXTINPUT:
            if (Relayout(game) && Alive(ui_.focusedInput)) {
                ui_.focusedInput->text += e.text.text;
                ui_.composition.clear();
                Edited(*ui_.focusedInput);
            }
            break;
        case SDL_TEXTEDITING:
            if (Relayout(game) && Alive(ui_.focusedInput)) ui_.composition = e.edit.text;
            break;
        case SDL_KEYDOWN: Key(e.key, game); break;
        default: break;
    }
}

void InputRouter::Key(const SDL_KeyboardEvent& k, Game& game) {
    Relayout(game);
    bool editing = Alive(ui_.focusedInput);
    SDL_Keycode key = k.keysym.sym;
    if (editing) {
        Widget& w = *ui_.focusedInput;
        if (key == SDLK_BACKSPACE && ui_.composition.empty() && !w.text.empty()) {
            w.text.erase(Utf8Back(w.text));
            Edited(w);
        } else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && ui_.composition.empty()) {
            // Enter confirms what was typed, as the field's OK button does.
            auto submit = w.onSubmit;
            EndEdit();
            if (submit) submit();
        } else if (key == SDLK_ESCAPE && ui_.composition.empty()) {
            EndEdit();
        }
        return;
    }
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        if (k.repeat) return;
        if (ui_.openDropdown) {
            ui_.openDropdown = nullptr;
            return;
        }
        game.Input().backPressed = true;
        game.Scenes().Back();
    }
}

void InputRouter::Edited(Widget& w) {
    if (!w.onEdit) return;
    auto copy = w.onEdit;
    std::string text = w.text;
    copy(text);
}

// Reads the widget directly, so callers check Alive first. The focus is cleared before the handler
// runs, and handler and text are copied, because the handler may destroy the widget.
void InputRouter::EndEdit() {
    Widget* w = ui_.focusedInput;
    ui_.focusedInput = nullptr;
    ui_.composition.clear();
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    if (w && w->onEndEdit) {
        auto copy = w->onEndEdit;
        std::string text = w->text;
        copy(text);
    }
}

void InputRouter::SetSlider(Widget& w, const Rect& r, float x) {
    float knob = std::min(r.h, 56.f);
    // Keeps the division valid when the box is no wider than its knob.
    float span = std::max(1.f, r.w - knob);
    float t = std::clamp((x - r.x - knob / 2) / span, 0.f, 1.f);
    float v = w.minValue + t * (w.maxValue - w.minValue);
    // A slider over a few whole numbers (the volume's 0..5) snaps to them.
    float range = w.maxValue - w.minValue;
    if (std::floor(w.minValue) == w.minValue && std::floor(w.maxValue) == w.maxValue && range >= 2 && range <= 20)
        v = std::round(v);
    // Dragging within one step does not call the handler again.
    if (v == w.value) return;
    w.value = v;
    if (w.onValueChanged) {
        auto copy = w.onValueChanged;
        copy(v);
    }
}

void InputRouter::PointerDown(Game& game, Vec2 p) {
    if (!Relayout(game)) return;
    // Right after a dialog closed, a press reaches nothing (not even the touch the screens poll).
    if (game.Input().tapGuard.Swallows(game.Input().time)) return;
    TouchState& t = game.Input().touch;
    t = {TouchPhase::Began, p.x, p.y};
    down_ = true;
    dragging_ = false;
    downAt = last_ = p;
    endNextFrame_ = false;

    // An open drop-down takes the next press: an option, or a press elsewhere to close it.
    if (Alive(ui_.openDropdown)) {
        Widget& dd = *ui_.openDropdown;
        std::vector<Rect> rows = DropdownOptionRects(FindPlaced(&dd)->rect, dd.options.size());
        ui_.openDropdown = nullptr;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!Inside(rows[i], p)) continue;
            int choice = static_cast<int>(i);
            if (choice != dd.selected) {
                dd.selected = choice;
                if (dd.onSelect) {
                    auto copy = dd.onSelect;
                    copy(choice);
                }
            }
        }
        down_ = false;
        return;
    }
    ui_.openDropdown = nullptr;

    Widget* scroll = nullptr;
    Widget* target = HitTest(p, &scroll);
    if (Alive(ui_.focusedInput) && target != ui_.focusedInput) EndEdit();
    if (!Relayout(game)) return;  // ending the edit may have changed the screen
    target = HitTest(p, &scroll);
    scrollTarget_ = scroll;
    sliderTarget_ = nullptr;
    ui_.pressed = nullptr;
    if (!target || !target->Clickable()) return;

    switch (target->kind) {
        case WidgetKind::Slider:
            sliderTarget_ = target;
            scrollTarget_ = nullptr;
            SetSlider(*target, FindPlaced(target)->rect, p.x);
            return;
        case WidgetKind::Dropdown:
            if (!target->options.empty()) ui_.openDropdown = target;
            ui_.hoveredOption = -1;
            down_ = false;
            return;
        case WidgetKind::InputField: {
            ui_.focusedInput = target;
            ui_.composition.clear();
            SDL_StartTextInput();
            return;
        }
        default: break;
    }
    ui_.pressed = target;
    Call(target->onPressDown);
}

void InputRouter::PointerMove(Game& game, Vec2 p) {
    if (!down_) {
        if (ui_.openDropdown && Relayout(game) && Alive(ui_.openDropdown)) {
            std::vector<Rect> rows = DropdownOptionRects(FindPlaced(ui_.openDropdown)->rect, ui_.openDropdown->options.size());
            ui_.hoveredOption = -1;
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (Inside(rows[i], p)) ui_.hoveredOption = static_cast<int>(i);
        }
        return;
    }
    TouchState& t = game.Input().touch;
    // Began stays for the rest of its frame, so the game cannot miss the start of a touch that
    // moves at once.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    t.x = p.x;
    t.y = p.y;
    if (!Relayout(game)) return;
    if (sliderTarget_ && Alive(sliderTarget_)) {
        SetSlider(*sliderTarget_, FindPlaced(sliderTarget_)->rect, p.x);
        last_ = p;
        return;
    }
    // A move of (10, 9) is 13.5 units and still a press; (10, 10) is 14.1 and becomes a drag.
    // Without a scroll view there is no drag, so the release may still click.
    if (!dragging_ && std::hypot(p.x - downAt.x, p.y - downAt.y) > kDragThreshold && Alive(scrollTarget_)) {
        dragging_ = true;
    }
    if (dragging_ && Alive(scrollTarget_)) {
        // Content follows the finger: dragging up (y grows) scrolls down the list.
        if (scrollTarget_->horizontalScroll) scrollTarget_->scroll -= p.x - last_.x;
        else scrollTarget_->scroll += p.y - last_.y;
        if (scrollTarget_->scroll < 0) scrollTarget_->scroll = 0;  // the layout clamps the far end
    }
    // Also follows the pointer before the drag starts, so the content does not jump by the whole
    // threshold.
    last_ = p;
}

void InputRouter::PointerUp(Game& game, Vec2 p) {
    if (!down_) return;
    down_ = false;
    TouchState& t = game.Input().touch;
    t.x = p.x;
    t.y = p.y;
    // A press and release within one frame still shows Began for that frame.
    if (t.phase == TouchPhase::Began) endNextFrame_ = true;
    else t.phase = TouchPhase::Ended;
    sliderTarget_ = nullptr;
    Widget* pressed = ui_.pressed;
    ui_.pressed = nullptr;
    if (!Relayout(game) || !Alive(pressed)) return;
    Call(pressed->onPressUp);
    if (dragging_ || !Relayout(game) || !Alive(pressed)) return;
    Widget* scroll = nullptr;
    Widget* over = HitTest(p, &scroll);
    if (over == pressed && pressed->Clickable())
        game.Input().tapGuard.Click(game.Scenes().Current()->Root(), *pressed, game.Input().time);
}

void InputRouter::Wheel(Game& game, Vec2 p, float amount) {
    if (!Relayout(game)) return;
    Widget* scroll = nullptr;
    HitTest(p, &scroll);
    if (!scroll) {
        // Over a row's text or picture: find the innermost scroll view under the pointer.
        for (auto it = placed_.rbegin(); it != placed_.rend() && !scroll; ++it)
            if (it->widget->kind == WidgetKind::ScrollView && Inside(it->rect, p) && Inside(it->clip, p)) scroll = it->widget;
    }
    if (!scroll) return;
    // Wheel up (positive) moves towards the start: from 200 one notch gives 120, and from 50 it
    // stops at 0.
    scroll->scroll = std::max(0.f, scroll->scroll - amount * kWheelStep);
}
