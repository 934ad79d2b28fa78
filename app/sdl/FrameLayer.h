// SPDX-License-Identifier: MIT
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

// Part of the last frames that did not change, kept as one picture the size
// of the window, so a changed frame paints only what changed.
// - A bottom layer holds the leading widgets (draw order) over the canvas:
//   a frame that differs only from widget k on (a scrolling list, a fade)
//   copies it and paints from k.
// - A top layer holds the trailing widgets over nothing (transparent): a
//   frame that differs only before them (a figure walking under the status
//   and bottom bars) paints up to them and lays the top layer over. Painted
//   with the usual blending onto transparency it holds premultiplied colour,
//   and is laid over as such, which equals painting the widgets directly up
//   to the rounding of the last bit.
// A layer stands for exactly the widget hashes it was painted from, so it
// never shows anything stale.
class FrameLayer {
public:
    enum class Place { Bottom, Top };
    FrameLayer(SDL_Renderer* renderer, Place place) : renderer_(renderer), place_(place) {}
    ~FrameLayer();
    FrameLayer(const FrameLayer&) = delete;
    FrameLayer& operator=(const FrameLayer&) = delete;

    // How many leading (bottom) or trailing (top) widgets of a frame with
    // these hashes the layer can stand for at this output size (0: none).
    std::size_t Covers(const std::vector<std::uint64_t>& hashes, int w, int h) const;
    // Makes the layer the render target, cleared (to nothing for a top
    // layer); false when the renderer has no target textures.
    bool BeginPainting(int w, int h);
    // Back to the window; the layer now stands for hashes[from, to), and
    // holds pixels only within `areas` (none given: anywhere).
    void EndPainting(const std::vector<std::uint64_t>& hashes, std::size_t from, std::size_t to,
                     const std::vector<SDL_Rect>& areas = {});
    // Lays the layer over the output (only its painted areas).
    void Draw();
    // Forgets the picture (its screen closed, or the renderer lost its targets).
    void Drop();
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) {
        enabled_ = enabled;
        if (!enabled) Drop();
    }

private:
    SDL_Renderer* renderer_;
    Place place_;
    SDL_Texture* texture_ = nullptr;
    int w_ = 0, h_ = 0;
    std::vector<std::uint64_t> hashes_;
    std::vector<SDL_Rect> areas_;
    bool enabled_ = true;
};
