// SPDX-License-Identifier: MIT
#pragma once
#include <SDL.h>

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

// Pictures by sprite name ("Item/013" -> DIR/Item/013.png), loaded on first
// use and kept while they are drawn: a screen's pictures go when the next
// screen has drawn without them, and past a memory budget the pictures drawn
// longest ago go first (a picture wanted again is simply loaded again). A
// name without a picture gets a visible placeholder and one line on stderr,
// never a crash.
class SpriteStore {
public:
    SpriteStore(SDL_Renderer* renderer, std::string directory);
    ~SpriteStore();
    SpriteStore(const SpriteStore&) = delete;
    SpriteStore& operator=(const SpriteStore&) = delete;

    struct Sprite {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool placeholder = false;
        bool opaque = false;  // every pixel fully opaque (it hides what lies below)
        std::uint64_t lastFrame = 0;
    };
    // Valid until the next EndFrame or ReleaseUnusedSince.
    const Sprite& Get(const std::string& name);
    // Call once per drawn frame: keeps the pictures within the budget.
    void EndFrame();
    // Drops every picture not drawn since `frame` (a Frame() value).
    void ReleaseUnusedSince(std::uint64_t frame);
    std::uint64_t Frame() const { return frame_; }
    std::size_t Loaded() const { return sprites_.size(); }
    std::size_t Bytes() const { return bytes_; }
    static constexpr std::size_t kBudgetBytes = 48u << 20;
    // Loads every picture below the folder (start-up measurements); returns the count.
    int LoadAll();
    const std::set<std::string>& Missing() const { return missing_; }
    static bool SafeName(const std::string& name);

private:
    Sprite Load(const std::string& name);
    Sprite Placeholder();
    void Release(std::unordered_map<std::string, Sprite>::iterator it);

    SDL_Renderer* renderer_;
    std::string directory_;
    std::unordered_map<std::string, Sprite> sprites_;
    SDL_Texture* placeholder_ = nullptr;
    std::set<std::string> missing_;
    std::uint64_t frame_ = 1;
    std::size_t bytes_ = 0;
};
