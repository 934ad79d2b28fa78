// SPDX-License-Identifier: MIT
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/sdl/FontLibrary.h"
#include "app/sdl/TextShaper.h"
#include "platform/Widget.h"

// Texts rendered once into textures and kept while they are drawn: a frame
// that shows the same texts as the last one renders no glyphs at all.
// Rich-text colour tags, wrapping (between words and Japanese phrases),
// explicit line breaks, line alignment and every script's shaping are baked in.
class TextCache {
public:
    struct Request {
        std::string text;
        int pixelSize = 26;
        Color color = colors::White;
        int wrapWidth = 0;  // pixels; 0 = no wrapping
        bool bold = false;
        TextAlign align = TextAlign::Center;
        bool shadow = false;       // a soft dark drop shadow for light text
        bool outline = false;      // a thin light outline for dark text on dark windows
        bool wideOutline = false;  // with outline: wide enough to read on any background
    };
    struct Entry {
        SDL_Texture* texture = nullptr;  // nullptr for an empty text
        int w = 0, h = 0;
        std::uint64_t lastFrame = 0;
        bool pictures = false;  // has colour glyphs (emoji), so tinting it would stain them
    };

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts), shaper_(fonts) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const Entry& Get(const Request& request);
    // The lines `request` is laid out in when drawn (at least 1), without drawing it.
    int CountLines(const Request& request);
    // Those lines' texts, colour tags removed.
    std::vector<std::string> LaidOutLines(const Request& request);
    // Characters drawn so far that no font has a glyph for.
    std::uint64_t MissingGlyphs() const { return shaper_.MissingGlyphs(); }
    // Drops textures not drawn for a while, and past a memory budget the
    // ones drawn longest ago; call once per drawn frame.
    void EndFrame();
    // Drops every texture not drawn since `frame` (a Frame() value): the
    // texts of a screen that closed.
    void ReleaseUnusedSince(std::uint64_t frame);
    std::uint64_t Frame() const { return frame_; }
    std::size_t Bytes() const { return bytes_; }
    static constexpr std::size_t kBudgetBytes = 24u << 20;
    void Clear();
    // With caching off every Get renders afresh (for measuring the cache's gain).
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    std::size_t Size() const { return entries_.size(); }
    std::uint64_t Renders() const { return renders_; }

private:
    static void KeyInto(const Request& r, std::string& key);
    Entry Render(const Request& r);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    TextShaper shaper_;
    std::unordered_map<std::string, Entry> entries_;
    Entry scratch_;
    std::string key_;
    std::uint64_t frame_ = 1;
    std::uint64_t renders_ = 0;
    std::size_t bytes_ = 0;
    bool enabled_ = true;
};
