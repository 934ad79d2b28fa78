#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

// The leading part of the last frames that did not change, kept as one
// picture the size of the window: a frame that differs only from widget k on
// (a scrolling list, a walking figure, a fade over a still screen) copies the
// layer and paints only the widgets from k. The layer stands for exactly the
// widget hashes it was painted from, so it never shows anything stale.
class FrameLayer {
public:
    explicit FrameLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~FrameLayer();
    FrameLayer(const FrameLayer&) = delete;
    FrameLayer& operator=(const FrameLayer&) = delete;

    // How many leading widgets of a frame with these hashes the layer can
    // stand for at this output size (0: none).
    std::size_t Covers(const std::vector<std::uint64_t>& hashes, int w, int h) const;
    // Makes the layer the render target, cleared to nothing; false when the
    // renderer has no target textures (then nothing changes).
    bool BeginPainting(int w, int h);
    // Back to the window; the layer now stands for hashes[0, count).
    void EndPainting(const std::vector<std::uint64_t>& hashes, std::size_t count);
    // Copies the layer over the whole output, replacing what was there.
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
    SDL_Texture* texture_ = nullptr;
    int w_ = 0, h_ = 0;
    std::vector<std::uint64_t> hashes_;
    bool enabled_ = true;
};
