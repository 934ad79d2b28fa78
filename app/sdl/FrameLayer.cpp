#include "app/sdl/FrameLayer.h"

#include <algorithm>

FrameLayer::~FrameLayer() {
    if (texture_) SDL_DestroyTexture(texture_);
}

std::size_t FrameLayer::Covers(const std::vector<std::uint64_t>& hashes, int w, int h) const {
    if (!enabled_ || !texture_ || hashes_.empty() || w != w_ || h != h_ || hashes.size() < hashes_.size()) return 0;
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
        // Copied pixel for pixel, replacing what lies below.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        w_ = w;
        h_ = h;
    }
    hashes_.clear();
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
        Drop();
        return false;
    }
    return true;
}

void FrameLayer::EndPainting(const std::vector<std::uint64_t>& hashes, std::size_t count) {
    SDL_SetRenderTarget(renderer_, nullptr);
    count = std::min(count, hashes.size());
    hashes_.assign(hashes.begin(), hashes.begin() + static_cast<std::ptrdiff_t>(count));
}

void FrameLayer::Draw() {
    if (!texture_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

void FrameLayer::Drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    w_ = h_ = 0;
    hashes_.clear();
}
