// SPDX-License-Identifier: MIT
#pragma once
#include <SDL.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "app/sdl/CanvasView.h"
#include "app/sdl/InteractionState.h"
#include "app/sdl/WidgetPainter.h"

// Pictures of the rows of scroll lists, kept between frames: a row is
// painted once into a texture of its own and a frame that only scrolls the
// list copies the pictures to where the rows now are. A row is painted
// again only when what it shows changed (its content hash), not when it
// moved by whole pixels. Rows hold premultiplied colour painted onto
// transparency and are laid over what lies below, as the top frame layer is.
class ScrollRowCache final : public RowStandIn {
public:
    ScrollRowCache(SDL_Renderer* renderer, WidgetPainter& painter);
    ~ScrollRowCache() override;
    ScrollRowCache(const ScrollRowCache&) = delete;
    ScrollRowCache& operator=(const ScrollRowCache&) = delete;

    // Finds the rows of every scroll list in the frame's layout; a new
    // screen drops the old screen's pictures.
    void Prepare(const std::vector<Placed>& placed, const CanvasView& view, const InteractionState& ui, const void* screen);
    std::size_t RowEnd(std::size_t i) const override;
    // `i`, or the first entry of the row `i` lies inside; and `i`, or the
    // end of that row: a cached layer that ends or starts there leaves the
    // row whole for its picture.
    std::size_t RowStartBefore(std::size_t i) const;
    std::size_t RowEndAfter(std::size_t i) const;
    bool DrawRow(const std::vector<Placed>& placed, std::size_t begin, std::size_t end) override;

    // Forgets every picture (the renderer lost its targets, or it is switched off).
    void Drop();
    bool Enabled() const { return enabled_ && supported_; }
    void SetEnabled(bool enabled) {
        enabled_ = enabled;
        if (!enabled) Drop();
    }
    // Rows painted into their pictures, and pictures copied, since Prepare.
    std::size_t RowsPainted() const { return painted_; }
    std::size_t RowsCopied() const { return copied_; }
    std::size_t Bytes() const { return bytes_; }
    // How many different texture sizes row pictures have been made in (each
    // one costs the OpenGL renderer a framebuffer object until the window closes).
    std::size_t TextureSizesMade() const { return sizesMade_.size(); }

    // At most this many row pictures and bytes are kept; the least recently
    // shown one is painted over for a new row.
    static constexpr std::size_t kMaxRows = 64;
    static constexpr std::size_t kBudgetBytes = 32u << 20;
    static constexpr std::size_t kLargestRowBytes = 4u << 20;
    // Row pictures' textures are made in sizes of whole steps of this many pixels.
    static constexpr int kSizeStep = 64;
    static constexpr int RoundUpToStep(int pixels) { return (pixels + kSizeStep - 1) / kSizeStep * kSizeStep; }

private:
    struct Slot {
        const Widget* row = nullptr;
        std::uint64_t hash = 0;
        SDL_Texture* texture = nullptr;
        int texW = 0, texH = 0;  // the texture's size
        int w = 0, h = 0;        // the part the row's picture uses
        int offX = 0, offY = 0;  // the picture's corner from the row's whole-pixel place
        std::uint64_t lastUsed = 0;
    };
    Slot* Find(const Widget* row);
    // A slot for a new row picture of w x h pixels; nullptr when every
    // slot is shown in this frame.
    Slot* Claim(int w, int h);
    bool Paint(Slot& slot, const std::vector<Placed>& placed, std::size_t begin, std::size_t end);
    void Release(Slot& slot);

    SDL_Renderer* renderer_;
    WidgetPainter& painter_;
    const CanvasView* view_ = nullptr;
    const void* screen_ = nullptr;
    bool enabled_ = true;
    bool supported_ = true;
    SDL_BlendMode premultiplied_;
    std::vector<Slot> slots_;
    // Per entry of the current layout: the end of the row it starts (or
    // itself), the row's content hash and its whole-pixel place.
    std::vector<std::size_t> rowEnd_;
    std::vector<std::uint64_t> rowHash_;
    std::vector<SDL_Point> rowPlace_;
    std::uint64_t frame_ = 0;
    std::size_t painted_ = 0, copied_ = 0, bytes_ = 0;
    std::set<std::pair<int, int>> sizesMade_;
};
