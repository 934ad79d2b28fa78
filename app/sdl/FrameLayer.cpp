// SPDX-License-Identifier: MIT
#include "app/sdl/FrameLayer.h"

#include <algorithm>

FrameLayer::~FrameLayer() {
    if (texture_) SDL_DestroyTexture(texture_);
}

std::size_t FrameLayer::Covers(const std::vector<std::uint64_t>& hashes, int w, int h) const {
    if (!enabled_ || !texture_ || hashes_.empty() || w != w_ || h != h_ || hashes.size() < hashes_.size()) return 0;
    if (place_ == Place::Top) return std::equal(hashes_.rbegin(), hashes_.rend(), hashes.rbegin()) ? hashes_.size() : 0;
    return std::equal(hashes_.begin(), hashes_.end(), hashes.begin()) ? hashes_.size() : 0;
}

bool FrameLayer::BeginPainting(int w, int h) {
    if (!enabled_ || w <= 0 || h <= 0) return false;
    if (texture_ && (w != w_ || h != h_)) Drop();
    if (!texture_) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) return false;
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!texture_) return false;
        // The bottom layer replaces what lies below pixel for pixel; the top
        // one is premultiplied colour laid over it.
        const int set = SDL_SetTextureBlendMode(
            texture_,
            place_ == Place::Bottom
                ? SDL_BLENDMODE_NONE
                : SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                             SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
        if (set != 0) {
            // SDL's software renderer has no custom blending: without it the
            // top layer would darken every smoothed edge, so it is not kept.
            Drop();
            enabled_ = false;
            return false;
        }
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        w_ = w;
        h_ = h;
    }
    hashes_.clear();
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
        Drop();
        return false;
    }
    if (place_ == Place::Top) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
    }
    return true;
}

void FrameLayer::EndPainting(const std::vector<std::uint64_t>& hashes, std::size_t from, std::size_t to,
                             const std::vector<SDL_Rect>& areas) {
    SDL_SetRenderTarget(renderer_, nullptr);
    // Room kept ahead, so a screen that grows a little does not reallocate each frame.
    if (areas_.capacity() < areas.size()) areas_.reserve(areas.size() * 2);
    areas_.assign(areas.begin(), areas.end());
    to = std::min(to, hashes.size());
    from = std::min(from, to);
    if (hashes_.capacity() < to - from) hashes_.reserve((to - from) * 2);
    hashes_.assign(hashes.begin() + static_cast<std::ptrdiff_t>(from), hashes.begin() + static_cast<std::ptrdiff_t>(to));
}

void FrameLayer::Draw() {
    if (!texture_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // No areas means the whole texture is copied.
    if (areas_.empty()) {
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        return;
    }
    for (const SDL_Rect& a : areas_) {
        SDL_Rect r;
        SDL_Rect all{0, 0, w_, h_};
        // Source and target are the same rectangle, so pixels stay in place; an area wholly
        // outside the texture is skipped.
        if (SDL_IntersectRect(&a, &all, &r)) SDL_RenderCopy(renderer_, texture_, &r, &r);
    }
}

// Back to the empty state: Covers gives 0 and the next BeginPainting creates a new texture.
void FrameLayer::Drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    w_ = h_ = 0;
    hashes_.clear();
    areas_.clear();
}
