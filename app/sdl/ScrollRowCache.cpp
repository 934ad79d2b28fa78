// SPDX-License-Identifier: MIT
#include "app/sdl/ScrollRowCache.h"

#include <algorithm>
#include <cmath>

#include "app/sdl/FrameSignature.h"

namespace {

// A row's picture is painted with no clip; its entries are measured the same way.
const Rect kEverywhere{-1e6f, -1e6f, 2e6f, 2e6f};

bool Below(const Widget* w, const Widget* ancestor) {
    for (const Widget* p = w->parent; p; p = p->parent)
        if (p == ancestor) return true;
    return false;
}

// Where within a pixel a row starts, in 256ths, and the whole pixel it
// starts on: a row moved by whole pixels keeps both the fraction and its
// picture. Rounding the fraction first keeps the whole pixel steady when the
// same place comes out a hair either side of a pixel's edge.
float PixelFraction(float at, int& whole) {
    float q = std::round((at - std::floor(at)) * 256.f) / 256.f;
    if (q >= 1.f) q = 0;
    whole = static_cast<int>(std::lround(at - q));
    return q;
}

}  // namespace

ScrollRowCache::ScrollRowCache(SDL_Renderer* renderer, WidgetPainter& painter)
    : renderer_(renderer),
      painter_(painter),
      premultiplied_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD)) {
    slots_.resize(kMaxRows);
    SDL_RendererInfo info{};
    supported_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

ScrollRowCache::~ScrollRowCache() { Drop(); }

void ScrollRowCache::Release(Slot& slot) {
    if (slot.texture) {
        SDL_DestroyTexture(slot.texture);
        bytes_ -= static_cast<std::size_t>(slot.texW) * static_cast<std::size_t>(slot.texH) * 4;
    }
    slot = Slot{};
}

void ScrollRowCache::Drop() {
    for (Slot& s : slots_) Release(s);
}

void ScrollRowCache::Prepare(const std::vector<Placed>& placed, const CanvasView& view, const InteractionState& ui,
                             const void* screen) {
    ++frame_;
    painted_ = copied_ = 0;
    view_ = &view;
    if (screen != screen_) {
        Drop();
        screen_ = screen;
    }
    const std::size_t n = placed.size();
    rowEnd_.resize(n);
    rowHash_.resize(n);
    rowPlace_.resize(n);
    for (std::size_t i = 0; i < n; ++i) rowEnd_[i] = i;
    if (!Enabled()) return;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const Widget& scroll = *placed[k].widget;
        if (scroll.kind != WidgetKind::ScrollView || scroll.children.empty()) continue;
        const Widget* content = scroll.children.front().get();
        if (placed[k + 1].widget != content) continue;
        std::size_t j = k + 2;
        while (j < n && Below(placed[j].widget, content)) {
            if (placed[j].widget->parent != content) {
                ++j;
                continue;
            }
            const std::size_t begin = j;
            std::size_t end = begin + 1;
            bool nested = placed[begin].widget->kind == WidgetKind::ScrollView;
            while (end < n && Below(placed[end].widget, placed[begin].widget)) {
                nested = nested || placed[end].widget->kind == WidgetKind::ScrollView;
                ++end;
            }
            if (!nested) {
                // A list inside a row keeps its own clip: such a row is painted as it is.
                SDL_FRect at = view.ToPixels(placed[begin].rect);
                int x = 0, y = 0;
                float fx = PixelFraction(at.x, x), fy = PixelFraction(at.y, y);
                rowEnd_[begin] = end;
                rowHash_[begin] = RowContentHash(placed, begin, end, ui, view, x, y, fx, fy);
                rowPlace_[begin] = {x, y};
            }
            j = end;
        }
    }
}

std::size_t ScrollRowCache::RowEnd(std::size_t i) const { return i < rowEnd_.size() ? rowEnd_[i] : i; }

std::size_t ScrollRowCache::RowStartBefore(std::size_t i) const {
    for (std::size_t r = std::min(i, rowEnd_.size()); r-- > 0;)
        if (rowEnd_[r] > r) return rowEnd_[r] > i ? r : i;
    return i;
}

std::size_t ScrollRowCache::RowEndAfter(std::size_t i) const {
    std::size_t start = RowStartBefore(i);
    return start < i ? rowEnd_[start] : i;
}

ScrollRowCache::Slot* ScrollRowCache::Find(const Widget* row) {
    for (Slot& s : slots_)
        if (s.texture && s.row == row) return &s;
    return nullptr;
}

ScrollRowCache::Slot* ScrollRowCache::Claim(int w, int h) {
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    Slot* oldest = nullptr;
    for (Slot& s : slots_) {
        if (!s.texture) {
            if (bytes_ + bytes <= kBudgetBytes) return &s;
            continue;
        }
        if (s.lastUsed == frame_) continue;
        if (!oldest || s.lastUsed < oldest->lastUsed) oldest = &s;
    }
    return oldest;
}

bool ScrollRowCache::Paint(Slot& slot, const std::vector<Placed>& placed, std::size_t begin, std::size_t end) {
    // Everything the row paints, in whole pixels with a pixel's margin.
    Rect all{};
    bool any = false;
    for (std::size_t i = begin; i < end; ++i) {
        Placed p = placed[i];
        p.clip = kEverywhere;
        Rect b;
        if (!painter_.PaintedBounds(p, b)) return false;
        if (b.w <= 0 || b.h <= 0) continue;
        if (!any) {
            all = b;
            any = true;
            continue;
        }
        float x0 = std::min(all.x, b.x), y0 = std::min(all.y, b.y);
        float x1 = std::max(all.x + all.w, b.x + b.w), y1 = std::max(all.y + all.h, b.y + b.h);
        all = {x0, y0, x1 - x0, y1 - y0};
    }
    SDL_Rect px = any ? view_->ToPixelRect(all) : SDL_Rect{0, 0, 0, 0};
    px = {px.x - 1, px.y - 1, px.w + 2, px.h + 2};
    // A row taller than a few screens (the day end's whole log is one text)
    // is painted as it is: its text is one picture already, and a copy of it
    // could pass the texture size the driver allows.
    if (static_cast<std::size_t>(px.w) * static_cast<std::size_t>(px.h) * 4 > kLargestRowBytes) return false;
    if (slot.texture && (slot.texW < px.w || slot.texH < px.h)) Release(slot);
    if (!slot.texture) {
        // Sizes in steps: SDL's OpenGL renderer keeps a framebuffer object
        // for every size of target texture it ever made, for as long as the
        // window lives, so rows sized to the pixel would grow it day by day.
        const int tw = RoundUpToStep(std::max(px.w, 1)), th = RoundUpToStep(std::max(px.h, 1));
        slot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
        if (!slot.texture) return false;
        if (SDL_SetTextureBlendMode(slot.texture, premultiplied_) != 0) {
            // A renderer without custom blending (SDL's software one) cannot lay them over.
            SDL_DestroyTexture(slot.texture);
            slot = Slot{};
            supported_ = false;
            return false;
        }
        SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeNearest);
        slot.texW = tw;
        slot.texH = th;
        sizesMade_.emplace(tw, th);
        bytes_ += static_cast<std::size_t>(tw) * static_cast<std::size_t>(th) * 4;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, slot.texture) != 0) {
        Release(slot);
        SDL_SetRenderTarget(renderer_, previous);
        return false;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The same view moved by whole pixels, so every edge rounds as it does in the window.
    CanvasView local = *view_;
    local.originX -= static_cast<float>(px.x);
    local.originY -= static_cast<float>(px.y);
    painter_.PaintUnclipped(placed, begin, end, local);
    SDL_SetRenderTarget(renderer_, previous);
    const SDL_Point at = rowPlace_[begin];
    slot.row = placed[begin].widget;
    slot.hash = rowHash_[begin];
    slot.w = px.w;
    slot.h = px.h;
    slot.offX = px.x - at.x;
    slot.offY = px.y - at.y;
    ++painted_;
    return true;
}

bool ScrollRowCache::DrawRow(const std::vector<Placed>& placed, std::size_t begin, std::size_t end) {
    if (!Enabled() || begin >= rowEnd_.size() || rowEnd_[begin] != end) return false;
    Slot* slot = Find(placed[begin].widget);
    if (!slot || slot->hash != rowHash_[begin]) {
        if (!slot) slot = Claim(1, 1);
        if (!slot || !Paint(*slot, placed, begin, end)) return false;
    }
    slot->lastUsed = frame_;
    if (slot->w <= 0 || slot->h <= 0) return true;
    // Only within the list's visible part, as its rows are clipped.
    SDL_Rect clip = view_->ToPixelRect(placed[begin].clip), canvas = view_->CanvasPixels(), shown;
    if (!SDL_IntersectRect(&clip, &canvas, &shown)) return true;
    SDL_RenderSetClipRect(renderer_, &shown);
    const SDL_Point at = rowPlace_[begin];
    SDL_Rect src{0, 0, slot->w, slot->h}, dst{at.x + slot->offX, at.y + slot->offY, slot->w, slot->h};
    SDL_RenderCopy(renderer_, slot->texture, &src, &dst);
    SDL_RenderSetClipRect(renderer_, nullptr);
    ++copied_;
    return true;
}
