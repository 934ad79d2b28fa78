// SPDX-License-Identifier: MIT
#include "app/sdl/SpriteStore.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>

namespace {

// Whether no pixel lets what lies below show through.
bool FullyOpaque(SDL_Surface* surface) {
    // Without alpha, palette or colour key no pixel can be see-through, so the scan is skipped.
    // Other surfaces are converted to ARGB8888, which puts alpha in the top byte; if that fails,
    // the picture counts as not opaque.
    Uint32 format = surface->format->format;
    if (!SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_HasColorKey(surface)) return true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    bool opaque = true;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h && opaque; ++y) {
        // The pitch is in bytes and may include padding, so each row is found through it rather
        // than through the width.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return opaque;
}

}  // namespace

SpriteStore::SpriteStore(SDL_Renderer* renderer, std::string directory) : renderer_(renderer), directory_(std::move(directory)) {}

SpriteStore::~SpriteStore() {
    // The renderer must still be alive here. Placeholder entries all point at the same texture,
    // which is destroyed once, after the loop.
    for (auto& [name, s] : sprites_)
        if (s.texture && !s.placeholder) SDL_DestroyTexture(s.texture);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

bool SpriteStore::SafeName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '/') return false;
    if (name.find("..") != std::string::npos) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                  c == '/' || c == ' ';
        if (!ok) return false;
    }
    return true;
}

const SpriteStore::Sprite& SpriteStore::Get(const std::string& name) {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) {
        it->second.lastFrame = frame_;
        return it->second;
    }
    // A failed load is stored as well, so the disk is not tried again while the entry lives.
    // missing_ outlasts the entry and keeps the message to one per name.
    Sprite s = Load(name);
    if (!s.texture) {
        if (missing_.insert(name).second)
            std::fprintf(stderr, "pigtail: no picture for sprite \"%s\" (drawing a placeholder)\n", name.c_str());
        s = Placeholder();
    } else {
        // Four bytes a pixel: a 256 x 256 picture counts as 262144. Release subtracts the same
        // sum, and placeholders are left out of both.
        bytes_ += static_cast<std::size_t>(s.w) * s.h * 4;
    }
    s.lastFrame = frame_;
    return sprites_.emplace(name, s).first->second;
}

void SpriteStore::Release(std::unordered_map<std::string, Sprite>::iterator it) {
    if (it->second.texture && !it->second.placeholder) {
        SDL_DestroyTexture(it->second.texture);
        bytes_ -= std::min(bytes_, static_cast<std::size_t>(it->second.w) * it->second.h * 4);
    }
    sprites_.erase(it);
}

void SpriteStore::EndFrame() {
    while (bytes_ > kBudgetBytes) {
        auto oldest = sprites_.end();
        // Pictures used in the current frame are passed over, so the total can stay above the
        // budget.
        for (auto it = sprites_.begin(); it != sprites_.end(); ++it)
            if (!it->second.placeholder && it->second.lastFrame < frame_ &&
                (oldest == sprites_.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        if (oldest == sprites_.end()) break;  // all drawn this frame: keep them
        Release(oldest);
    }
    ++frame_;
}

void SpriteStore::ReleaseUnusedSince(std::uint64_t frame) {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        // Erasing invalidates only the erased iterator, so the next one is taken first.
        auto next = std::next(it);
        if (it->second.lastFrame < frame) Release(it);
        it = next;
    }
}

SpriteStore::Sprite SpriteStore::Load(const std::string& name) {
    Sprite s;
    if (!SafeName(name)) return s;
    std::string path = directory_ + "/" + name + ".png";
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) return s;
    s.opaque = FullyOpaque(surface);
    s.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    s.w = surface->w;
    s.h = surface->h;
    SDL_FreeSurface(surface);
    if (s.texture) {
        SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeLinear);
    }
    return s;
}

// Magenta and grey checks with a dark rim: impossible to mistake for art.
SpriteStore::Sprite SpriteStore::Placeholder() {
    constexpr int kSize = 32;
    if (!placeholder_) {
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surf) {
            auto* px = static_cast<Uint32*>(surf->pixels);
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    // The rim is 2 pixels wide and the checks 8: pixel (10, 10) gives 1 + 1, even,
                    // so magenta; (10, 4) gives 1 + 0, so grey.
                    bool rim = x < 2 || y < 2 || x >= kSize - 2 || y >= kSize - 2;
                    bool check = ((x / 8) + (y / 8)) % 2 == 0;
                    px[y * surf->pitch / 4 + x] = rim ? 0xFF202020u : check ? 0xFFFF00FFu : 0xFF808080u;
                }
            placeholder_ = SDL_CreateTextureFromSurface(renderer_, surf);
            SDL_FreeSurface(surf);
            if (placeholder_) SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
        }
    }
    return {placeholder_, kSize, kSize, true};
}

int SpriteStore::LoadAll() {
    namespace fs = std::filesystem;
    int count = 0;
    std::error_code ec;
    if (!fs::is_directory(directory_, ec)) return 0;
    for (auto it = fs::recursive_directory_iterator(directory_, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file() || it->path().extension() != ".png") continue;
        std::string rel = fs::relative(it->path(), directory_, ec).replace_extension().generic_string();
        if (!Get(rel).placeholder) ++count;
    }
    return count;
}
