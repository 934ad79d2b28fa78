#pragma once
#include <SDL.h>

#include <set>
#include <string>
#include <unordered_map>

// Pictures by sprite name ("Item/013" -> DIR/Item/013.png), loaded on first
// use and kept. A name without a picture gets a visible placeholder and one
// line on stderr, never a crash.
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
    };
    const Sprite& Get(const std::string& name);
    // Loads every picture below the folder (start-up measurements); returns the count.
    int LoadAll();
    const std::set<std::string>& Missing() const { return missing_; }
    static bool SafeName(const std::string& name);

private:
    Sprite Load(const std::string& name);
    Sprite Placeholder();

    SDL_Renderer* renderer_;
    std::string directory_;
    std::unordered_map<std::string, Sprite> sprites_;
    SDL_Texture* placeholder_ = nullptr;
    std::set<std::string> missing_;
};
