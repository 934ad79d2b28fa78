// SPDX-License-Identifier: MIT
#include "app/sdl/WidgetPainter.h"

#include <algorithm>
#include <cmath>

#include "kit/Palette.h"
#include "platform/RichText.h"

namespace {

Color Rgb(int r, int g, int b, int a = 255) { return Color::Rgb255(r, g, b, a); }

Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Disabled controls: the colour washed to grey at half strength.
Color Disabled(const Color& c) {
    // Half the average plus a quarter keeps the grey between 0.25 and 0.75: white becomes 0.75 and
    // black 0.25.
    float grey = (c.r + c.g + c.b) / 3 * 0.5f + 0.25f;
    return {grey, grey, grey, c.a * 0.5f};
}

// White stands for "no colour chosen", so a widget set to exactly white gets its role's own fill.
bool IsDefault(const Color& c) { return c == colors::White; }

float Luminance(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

}  // namespace

// The walk starts at the parent, so the widget's own look does not count. Looks in neither test,
// such as Plain, Bar and Track, are passed through to the next ancestor.
bool OnDarkWindow(const Widget& w) {
    for (const Widget* p = w.parent; p; p = p->parent) {
        if (p->look == Look::DarkWindow) return true;
        if (p->look == Look::Card || p->look == Look::PrimaryButton || p->look == Look::SecondaryButton ||
            p->look == Look::Ribbon)
            return false;
    }
    return false;
}

// Every condition has to hold: a content panel given a sprite, a look or a colour of its own is
// painted like any other panel.
bool IsScrollHolder(const Widget& w) {
    return w.parent && w.parent->kind == WidgetKind::ScrollView && w.parent->Content() == &w && w.sprite.empty() &&
           w.look == Look::Plain && w.color == colors::White;
}

namespace {

SDL_Color ToSdl(const Color& c) {
    // Clamping comes first because a value outside 0 to 1 would not fit a byte; the added half
    // rounds to the nearest, so 0.5 gives 128.
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The screens' colours come from the game's palette; the edges and the button
// faces are the painter's own.
using palette::kGold;
using palette::kParchment;
using palette::kRibbon;
using palette::kWood;
const Color kWoodBorder = Rgb(122, 82, 48);
const Color kParchmentBorder = Rgb(176, 136, 80);
const Color kGreen = Rgb(62, 142, 65), kGreenPressed = Rgb(46, 107, 49);
const Color kBrownButton = Rgb(138, 106, 72);
const Color kTrack = Rgb(34, 22, 14);

}  // namespace

// Whether any of it lies inside its scroll view: long lists cost only their visible rows.
bool InsideClip(const Placed& p) {
    // An empty clip hides everything. The comparisons below are strict, so a widget that just
    // touches the clip's edge still counts as inside.
    if (p.clip.w <= 0 || p.clip.h <= 0) return false;
    return !(p.rect.x > p.clip.x + p.clip.w || p.rect.x + p.rect.w < p.clip.x || p.rect.y > p.clip.y + p.clip.h ||
             p.rect.y + p.rect.h < p.clip.y);
}

PanelPainter::Style StyleFor(Look look, const Color& color) {
    PanelPainter::Style s;
    auto pick = [&](Color fill, Color border) {
        s.fill = IsDefault(color) ? fill : color;
        s.border = s.fill == fill
                       ? border
                       : Color{Scaled(s.fill, 0.6f).r, Scaled(s.fill, 0.6f).g, Scaled(s.fill, 0.6f).b, std::max(0.35f, s.fill.a)};
    };
    switch (look) {
        case Look::DarkWindow: pick(kWood, kWoodBorder); break;
        case Look::Card: pick(kParchment, kParchmentBorder); break;
        case Look::Ribbon:
            pick(kRibbon, kGold);
            s.border = kGold;
            s.radius = 8;
            s.borderWidth = 2;
            break;
        case Look::PrimaryButton: pick(kGreen, Rgb(30, 70, 32)); break;
        case Look::SecondaryButton: pick(kBrownButton, Rgb(80, 58, 36)); break;
        case Look::Bar:
            pick(kGold, Rgb(190, 140, 40));
            s.radius = 6;
            s.borderWidth = 0;
            s.shadow = false;
            break;
        case Look::Track:
            pick(kTrack, kWoodBorder);
            s.radius = 6;
            s.borderWidth = 2;
            s.shadow = false;
            break;
        default:
            s.fill = color;
            s.border = color;
            s.shadow = false;
            s.borderWidth = 0;
            break;
    }
    return s;
}

void WidgetPainter::FillRect(const SDL_Rect& r, Color c) {
    if (c.a <= 0.f || r.w <= 0 || r.h <= 0) return;
    SDL_Color s = ToSdl(c);
    // The renderer keeps its blend mode and colour between calls, so both are set for each fill;
    // without blending, a translucent colour would overwrite what lies below.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderFillRect(renderer_, &r);
}

void WidgetPainter::SetClip(const Rect& clip) {
    if (unclipped_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect c = view_->ToPixelRect(clip);
    SDL_Rect canvas = view_->CanvasPixels();
    SDL_Rect out;
    if (!SDL_IntersectRect(&c, &canvas, &out)) out = {canvas.x, canvas.y, 0, 0};
    if (out.w == 0 || out.h == 0) out = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(renderer_, &out);
}

void WidgetPainter::Paint(const std::vector<Placed>& placed, const CanvasView& view, const InteractionState& ui) {
    Begin(view, ui);
    PaintRange(placed, 0, placed.size());
    PaintOverlays(placed);
}

// Only the addresses are kept: the view and the state must outlive every painting or measuring
// call that follows.
void WidgetPainter::Begin(const CanvasView& view, const InteractionState& ui) {
    view_ = &view;
    ui_ = &ui;
}

namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rects that do not meet give a size of zero, never a negative one, so callers can test w and
    // h.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Shared edges count as within, so a rect lies within itself.
bool Within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Everything a frame may paint around its rect: its shadow, a pressed button's dip.
Rect FrameBounds(const Placed& p) {
    const float m = 8;
    // Cut to the clip, since SetClip keeps any paint from landing outside it.
    return Intersection({p.rect.x - m, p.rect.y - m, p.rect.w + 2 * m, p.rect.h + 2 * m}, p.clip);
}

}  // namespace

bool WidgetPainter::PaintedBounds(const Placed& p, Rect& bounds) {
    const Widget& w = *p.widget;
    switch (w.kind) {
        case WidgetKind::Text: {
            // Where the text's picture lands, as PaintText places it.
            SDL_Rect dst;
            SDL_Color tint;
            if (!PlaceText(w, p.rect, w.text, w.color, dst, tint)) {
                bounds = {p.rect.x, p.rect.y, 0, 0};
                return true;
            }
            float k = 1.f / std::max(0.01f, view_->scale);
            Rect r{(dst.x - view_->originX) * k, CanvasView::kHeight - (dst.y + dst.h - view_->originY) * k, dst.w * k,
                   dst.h * k};
            bounds = Intersection({r.x - k, r.y - k, r.w + 2 * k, r.h + 2 * k}, p.clip);
            return true;
        }
        case WidgetKind::Button: {
            bounds = FrameBounds(p);
            SDL_Rect dst;
            SDL_Color tint;
            if (!w.children.empty() || !PlaceText(w, p.rect, w.text, colors::White, dst, tint)) return true;
            // Its own label may run past the frame: the two together.
            float k = 1.f / std::max(0.01f, view_->scale);
            Rect r{(dst.x - view_->originX) * k - k, CanvasView::kHeight - (dst.y + dst.h - view_->originY) * k - k,
                   dst.w * k + 2 * k, dst.h * k + 2 * k};
            Rect label = Intersection(r, p.clip);
            if (label.w <= 0 || label.h <= 0) return true;
            if (bounds.w <= 0 || bounds.h <= 0) {
                bounds = label;
                return true;
            }
            float x0 = std::min(bounds.x, label.x), y0 = std::min(bounds.y, label.y);
            float x1 = std::max(bounds.x + bounds.w, label.x + label.w), y1 = std::max(bounds.y + bounds.h, label.y + label.h);
            bounds = {x0, y0, x1 - x0, y1 - y0};
            return true;
        }
        case WidgetKind::Dropdown:
        case WidgetKind::InputField: return false;  // their labels may run past the box
        default: bounds = FrameBounds(p); return true;
    }
}

// Errs the other way from PaintedBounds: the area may be too small but not too large, or a widget
// that still shows through would be skipped.
bool WidgetPainter::OpaqueArea(const Placed& p, Rect& area) {
    const Widget& w = *p.widget;
    if (w.kind != WidgetKind::Panel && w.kind != WidgetKind::Image) return false;
    // A scroll holder paints nothing, and a translucent colour lets what lies below show.
    if (IsScrollHolder(w) || w.color.a < 1.f) return false;
    Rect r = p.rect;
    if (!w.sprite.empty()) {
        // A whole picture stretched over its rect (no letterbox, no partial fill).
        if (w.preserveAspect || w.fill < 1.f || w.sprite == "Others/NoneImage" || w.sprite.rfind("Others/window", 0) == 0)
            return false;
        const SpriteStore::Sprite& s = sprites_.Get(w.sprite);
        // A sprite with no texture, a placeholder or one not marked opaque cannot be relied on to
        // hide anything.
        if (!s.texture || s.placeholder || !s.opaque) return false;
    } else if (w.look != Look::Plain && w.look != Look::Fade) {
        // A bar is drawn only as wide as its fill, so its rect says little about what it hides.
        if (w.look == Look::Bar) return false;
        PanelPainter::Style style = StyleFor(w.look, w.color);
        if (style.fill.a < 1.f || style.border.a < 1.f) return false;
        // Inside the rounded corners (and a pixel for the edges' smoothing).
        float inset = style.radius + 2;
        // With a radius of 8 the inset is 10 on each side: a ribbon of 100 by 40 vouches for 80 by
        // 20.
        r = {r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
    }
    // Edges land on whole pixels: keep a pixel's margin inside.
    float px = 1.f / std::max(0.01f, view_->scale);
    r = {r.x + px, r.y + px, r.w - 2 * px, r.h - 2 * px};
    // Outside its clip the widget is not painted and so hides nothing there.
    area = Intersection(r, p.clip);
    return area.w > 0 && area.h > 0;
}

void WidgetPainter::MarkCovered(const std::vector<Placed>& placed, std::size_t begin, std::size_t end) {
    if (covered_.capacity() < end - begin) covered_.reserve((end - begin) * 2);  // room ahead: no allocation per frame
    covered_.assign(end - begin, 0);
    coveredCount_ = 0;
    if (!culling_) return;
    // Walking back from the top, the opaque areas seen so far hide what lies below them.
    std::vector<Rect>& above = above_;
    above.clear();
    for (std::size_t i = end; i-- > begin;) {
        const Placed& p = placed[i];
        if (!InsideClip(p)) continue;
        Rect bounds;
        if (!PaintedBounds(p, bounds)) continue;
        for (const Rect& a : above)
            if (Within(bounds, a)) {
                covered_[i - begin] = 1;
                ++coveredCount_;
                break;
            }
        if (covered_[i - begin]) continue;
        Rect area;
        if (OpaqueArea(p, area)) above.push_back(area);
    }
}

void WidgetPainter::PaintRange(const std::vector<Placed>& placed, std::size_t begin, std::size_t end) {
    end = std::min(end, placed.size());
    if (begin >= end) return;
    MarkCovered(placed, begin, end);
    Rect lastClip{-1, -1, -1, -1};
    for (std::size_t i = begin; i < end; ++i) {
        const Placed& p = placed[i];
        if (!InsideClip(p) || covered_[i - begin]) continue;
        if (std::size_t rowEnd = rows_ ? rows_->RowEnd(i) : i; rowEnd > i && rowEnd <= end) {
            // A row wholly hidden under opaque widgets is skipped like any of them.
            bool hidden = true;
            for (std::size_t k = i; k < rowEnd && hidden; ++k) hidden = covered_[k - begin] || !InsideClip(placed[k]);
            if (hidden || rows_->DrawRow(placed, i, rowEnd)) {
                lastClip = {-1, -1, -1, -1};
                i = rowEnd - 1;
                continue;
            }
        }
        if (p.clip.x != lastClip.x || p.clip.y != lastClip.y || p.clip.w != lastClip.w || p.clip.h != lastClip.h) {
            SetClip(p.clip);
            lastClip = p.clip;
        }
        hasChildren_ = !p.widget->children.empty();
        PaintWidget(p, p.widget == ui_->pressed, p.widget == ui_->focusedInput);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void WidgetPainter::PaintUnclipped(const std::vector<Placed>& placed, std::size_t begin, std::size_t end,
                                   const CanvasView& view) {
    const CanvasView* windowView = view_;
    view_ = &view;
    unclipped_ = true;
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (std::size_t i = begin; i < std::min(end, placed.size()); ++i) {
        const Placed& p = placed[i];
        hasChildren_ = !p.widget->children.empty();
        PaintWidget(p, p.widget == ui_->pressed, p.widget == ui_->focusedInput);
    }
    unclipped_ = false;
    view_ = windowView;
}

void WidgetPainter::PaintOverlays(const std::vector<Placed>& placed) {
    if (!ui_->openDropdown) return;
    for (const Placed& p : placed) {
        // A drop-down scrolled out of view shows no list, though it is still the open one.
        if (p.widget != ui_->openDropdown || !InsideClip(p)) continue;
        // The list extends beyond the control's box and any scroll view around it, so the clip is
        // widened to the whole canvas.
        SetClip({0, 0, CanvasView::kWidth, CanvasView::kHeight});
        PaintDropdownList(*p.widget, p.rect, ui_->hoveredOption);
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
}

void WidgetPainter::PaintWidget(const Placed& p, bool pressed, bool focused) {
    const Widget& w = *p.widget;
    SDL_Rect r = view_->ToPixelRect(p.rect);
    switch (w.kind) {
        case WidgetKind::Panel:
        case WidgetKind::Image:
            // A scroll view's content panel is only a holder for its rows.
            if (IsScrollHolder(w)) break;
            if (!w.sprite.empty()) PaintSprite(w, r, w.color);
            else PaintFrame(w, r, false);
            break;
        case WidgetKind::Button: {
            bool disabled = !w.interactable;
            if (!w.sprite.empty()) {
                Color tint = disabled ? Disabled(w.color) : pressed ? Scaled(w.color, 0.75f) : w.color;
                PaintSprite(w, r, tint);
            } else {
                PaintFrame(w, r, pressed);
            }
            if (w.children.empty() && !w.text.empty()) PaintText(w, p.rect, w.text, colors::White);
            break;
        }
        case WidgetKind::Text: PaintText(w, p.rect, w.text, w.color); break;
        case WidgetKind::Slider: PaintSlider(w, p.rect); break;
        case WidgetKind::Dropdown: PaintDropdown(w, p.rect); break;
        case WidgetKind::InputField: PaintInput(w, p.rect, focused); break;
        case WidgetKind::ScrollView:
            if (w.look != Look::Plain || !IsDefault(w.color)) PaintFrame(w, r, false);
            break;
    }
}

void WidgetPainter::PaintFrame(const Widget& w, const SDL_Rect& r, bool pressed) {
    // These looks have no border, corners or shadow, so a flat fill is enough and the pressed
    // state does not show.
    if (w.look == Look::Plain || w.look == Look::Fade) {
        Color c = w.color;
        if (w.kind == WidgetKind::Button && !w.interactable) c = Disabled(c);
        FillRect(r, c);
        return;
    }
    PanelPainter::Style style = StyleFor(w.look, w.color);
    if (w.kind == WidgetKind::Button) {
        if (!w.interactable) {
            style.fill = Disabled(style.fill);
            style.border = Disabled(style.border);
        } else if (pressed) {
            // Only the standard green has a pressed shade of its own; other fills are darkened to
            // 75%.
            style.fill = w.look == Look::PrimaryButton && IsDefault(w.color) ? kGreenPressed : Scaled(style.fill, 0.75f);
            style.shadow = false;
        }
    }
    SDL_Rect drawn = r;
    if (w.look == Look::Bar) {
        float fill = std::clamp(w.fill, 0.f, 1.f);
        // The bar's left edge stays put: 200 pixels at a fill of 0.25 draw 50. A width that rounds
        // to nothing is not drawn.
        drawn.w = static_cast<int>(std::lround(r.w * fill));
        if (drawn.w <= 0) return;
    }
    // Moves down by 2 canvas units, 3 pixels at scale 1.5, and by at least one pixel so that the
    // press shows at small scales.
    if (w.kind == WidgetKind::Button && pressed) drawn.y += std::max(1, static_cast<int>(view_->scale * 2));
    panels_.Draw(drawn, style, view_->scale);
}

void WidgetPainter::PaintSprite(const Widget& w, const SDL_Rect& r, Color tint) {
    if (w.sprite == "Others/NoneImage" || tint.a <= 0.f) return;
    const SpriteStore::Sprite& s = sprites_.Get(w.sprite);
    if (!s.texture || r.w <= 0 || r.h <= 0) return;
    SDL_Color c = ToSdl(tint);
    // SDL keeps these on the texture, so they are set before every draw; otherwise a sprite would
    // appear in the tint of its last use.
    SDL_SetTextureColorMod(s.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(s.texture, c.a);
    // Window pictures are frames: they stretch by their middle, never letterbox.
    if (w.sprite.rfind("Others/window", 0) == 0 && !s.placeholder) {
        // The edge on screen grows with the view: 12 units are 18 pixels at scale 1.5.
        panels_.NineSlice(s.texture, 16, r, static_cast<int>(std::lround(12 * view_->scale)));
        return;
    }
    SDL_Rect dst = r;
    SDL_Rect src{0, 0, s.w, s.h};
    if (w.preserveAspect && !s.placeholder && s.w > 0 && s.h > 0) {
        // The smaller ratio makes the whole picture fit: 200 by 100 in a 300 by 300 rect gets k =
        // 1.5, becomes 300 by 150 and sits 75 pixels down.
        float k = std::min(static_cast<float>(r.w) / s.w, static_cast<float>(r.h) / s.h);
        int dw = static_cast<int>(std::lround(s.w * k)), dh = static_cast<int>(std::lround(s.h * k));
        dst = {r.x + (r.w - dw) / 2, r.y + (r.h - dh) / 2, dw, dh};
    }
    // Source and target are cut by the same share from the right, so the picture is uncovered and
    // not squeezed: at 0.25, 50 of 200 source pixels fill 75 of 300.
    if (w.fill < 1.f) {
        float f = std::clamp(w.fill, 0.f, 1.f);
        src.w = static_cast<int>(std::lround(s.w * f));
        dst.w = static_cast<int>(std::lround(dst.w * f));
        if (src.w <= 0 || dst.w <= 0) return;
    }
    SDL_RenderCopy(renderer_, s.texture, &src, &dst);
}

const TextCache::Entry* WidgetPainter::PlaceText(const Widget& w, const Rect& rect, const std::string& text, Color color,
                                                 SDL_Rect& dst, SDL_Color& tint) {
    if (text.empty() || color.a <= 0.f) return nullptr;
    float scale = view_->scale;
    // One kept request: assigning the text reuses its buffer, so painting
    // the same texts again allocates nothing.
    TextCache::Request& req = request_;
    req.text.assign(text);
    req.pixelSize = std::max(6, static_cast<int>(std::lround(w.fontSize * scale)));
    req.color = color;
    req.bold = w.bold;
    req.align = w.align;
    req.wrapWidth = w.wrap ? std::max(1, static_cast<int>(rect.w * scale)) : 0;
    req.outline = w.outline || (Luminance(color) < 0.45f && OnDarkWindow(w));
    req.wideOutline = w.outline;
    req.shadow = !req.outline && Luminance(color) > 0.55f;
    // A text of one colour is rendered white and tinted when drawn, so colour
    // cycles and fades reuse one texture (an outline must keep its own colour).
    bool tinted = text.find('<') == std::string::npos && !req.outline;
    if (tinted) req.color = colors::White;
    const TextCache::Entry* found = &texts_.Get(req);
    if (tinted && found->pictures) {  // emoji keep their own colours
        tinted = false;
        req.color = color;
        found = &texts_.Get(req);
    }
    const TextCache::Entry& e = *found;
    if (!e.texture) return nullptr;
    tint = tinted ? ToSdl(color) : SDL_Color{255, 255, 255, 255};
    SDL_FRect box = view_->ToPixels(rect);
    // A text longer than its box shrinks to fit rather than spill over.
    float k = 1;
    if (e.w > box.w && box.w > 0) k = std::min(k, box.w / e.w);
    if (e.h > box.h && box.h > 0) k = std::min(k, box.h / e.h);
    k = std::max(k, 0.5f);
    float dw = e.w * k, dh = e.h * k;
    float x = w.align == TextAlign::Left ? box.x : w.align == TextAlign::Right ? box.x + box.w - dw : box.x + (box.w - dw) / 2;
    float y = w.valign == VAlign::Top ? box.y : w.valign == VAlign::Bottom ? box.y + box.h - dh : box.y + (box.h - dh) / 2;
    dst = {PixelRound(x), PixelRound(y), static_cast<int>(std::lround(dw)), static_cast<int>(std::lround(dh))};
    return &e;
}

void WidgetPainter::PaintText(const Widget& w, const Rect& rect, const std::string& text, Color color) {
    SDL_Rect dst;
    SDL_Color c;
    const TextCache::Entry* e = PlaceText(w, rect, text, color, dst, c);
    if (!e) return;
    if (w.kind == WidgetKind::Text && w.look == Look::Card) {
        // A badge: a parchment plate that fits the text it carries, however long.
        int padX = std::max(3, dst.h / 5);
        PanelPainter::Style plate = StyleFor(Look::Card, colors::White);
        plate.radius = std::min(plate.radius, dst.h / 3.f / std::max(0.01f, view_->scale));
        plate.shadow = false;
        panels_.Draw({dst.x - padX, dst.y, dst.w + 2 * padX, dst.h}, plate, view_->scale);
    }
    SDL_SetTextureColorMod(e->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(e->texture, c.a);
    SDL_RenderCopy(renderer_, e->texture, nullptr, &dst);
}

void WidgetPainter::PaintSlider(const Widget& w, const Rect& r) {
    float span = w.maxValue - w.minValue;
    // Equal limits would divide by zero, so the knob then rests at the left. A reversed range
    // works too: from 10 to 0, the value 5 gives 0.5.
    float t = span != 0 ? std::clamp((w.value - w.minValue) / span, 0.f, 1.f) : 0.f;
    float trackH = std::min(18.f, r.h * 0.4f);
    float knob = std::min(r.h, 56.f);
    // Half a knob is left free at each end to keep the handle within r. In a rect of 256 by 56 the
    // track is 200 wide, and t = 0.25 puts the handle's left edge 50 in.
    Rect track{r.x + knob / 2, r.y + (r.h - trackH) / 2, std::max(0.f, r.w - knob), trackH};
    float scale = view_->scale;
    panels_.Draw(view_->ToPixelRect(track), StyleFor(Look::Track, colors::White), scale);
    Rect filled = track;
    filled.w = track.w * t;
    // A sliver of one unit or less is left out.
    if (filled.w > 1) panels_.Draw(view_->ToPixelRect(filled), StyleFor(Look::Bar, colors::White), scale);
    Rect handle{track.x + track.w * t - knob / 2, r.y + (r.h - knob) / 2, knob, knob};
    PanelPainter::Style s = StyleFor(Look::Card, colors::White);
    // A radius of half the side makes the square handle round.
    s.radius = knob / 2;
    if (!w.interactable) s.fill = Disabled(s.fill);
    panels_.Draw(view_->ToPixelRect(handle), s, scale);
}

void WidgetPainter::PaintDropdown(const Widget& w, const Rect& r) {
    PanelPainter::Style s = StyleFor(Look::Card, w.color);
    if (!w.interactable) s.fill = Disabled(s.fill);
    panels_.Draw(view_->ToPixelRect(r), s, view_->scale);
    if (hasChildren_) return;  // the screen draws its own label
    // An index out of range gives an empty label, for which PaintText draws nothing.
    std::string label = w.selected >= 0 && w.selected < static_cast<int>(w.options.size()) ? w.options[w.selected] : "";
    Rect labelRect{r.x + 14, r.y, std::max(0.f, r.w - 60), r.h};
    // PaintText takes its font and alignment from a widget, so a temporary one carries them. It
    // has no parent, so OnDarkWindow is false and the label gets no outline.
    Widget probe("Label", WidgetKind::Text);
    probe.fontSize = w.fontSize;
    probe.align = TextAlign::Left;
    probe.wrap = false;
    PaintText(probe, labelRect, label, colors::DarkText);
    probe.align = TextAlign::Center;
    PaintText(probe, {r.x + r.w - 48, r.y, 40, r.h}, "▼", colors::DarkText);
}

void WidgetPainter::PaintDropdownList(const Widget& w, const Rect& r, int hovered) {
    std::vector<Rect> rows = DropdownOptionRects(r, w.options.size());
    if (rows.empty()) return;
    Rect all = rows.front();
    // Grows one rect over all rows whichever way they run: rows at y 100, 60 and 20, each 40 high,
    // give y = 20 and a height of 120.
    for (const Rect& row : rows) {
        float y0 = std::min(all.y, row.y), y1 = std::max(all.y + all.h, row.y + row.h);
        all.y = y0;
        all.h = y1 - y0;
    }
    panels_.Draw(view_->ToPixelRect(all), StyleFor(Look::Card, colors::White), view_->scale);
    Widget probe("Option", WidgetKind::Text);
    probe.fontSize = w.fontSize;
    probe.align = TextAlign::Left;
    probe.wrap = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Rect row = rows[i];
        if (static_cast<int>(i) == hovered || static_cast<int>(i) == w.selected) {
            // The row under the pointer takes the stronger tint, even when it is also the selected
            // one.
            Color hi = static_cast<int>(i) == hovered ? Rgb(176, 136, 80, 140) : Rgb(176, 136, 80, 70);
            FillRect(view_->ToPixelRect({row.x + 4, row.y + 2, row.w - 8, row.h - 4}), hi);
        }
        PaintText(probe, {row.x + 14, row.y, row.w - 28, row.h}, w.options[i], colors::DarkText);
    }
}

void WidgetPainter::PaintInput(const Widget& w, const Rect& r, bool focused) {
    // An input without a colour of its own is paler than a card, while its border is still derived
    // from that fill.
    PanelPainter::Style s = StyleFor(Look::Card, IsDefault(w.color) ? Rgb(255, 250, 238) : w.color);
    if (focused) s.border = kGold;
    panels_.Draw(view_->ToPixelRect(r), s, view_->scale);
    Widget probe("Input", WidgetKind::Text);
    probe.fontSize = w.fontSize;
    probe.align = w.align;
    probe.wrap = false;
    Rect inner{r.x + 14, r.y, std::max(0.f, r.w - 28), r.h};
    // What was typed is shown as typed: tags in it colour nothing.
    std::string shown = EscapeRichText(w.text);
    // Text still being composed follows the typed text in red, with the caret behind it. It is
    // escaped as well, so that only the colour tag added here takes effect.
    if (focused) shown += ui_->composition.empty() ? "|" : "<color=#8C2F1B>" + EscapeRichText(ui_->composition) + "</color>|";
    if (w.text.empty() && ui_->composition.empty()) {
        PaintText(probe, inner, w.placeholder, Rgb(120, 110, 100));
        // The caret is painted apart from the hint, so it stays dark and stands where the input's
        // alignment puts an empty text.
        if (focused) PaintText(probe, inner, "|", colors::DarkText);
    } else {
        PaintText(probe, inner, shown, colors::DarkText);
    }
}
