#pragma once
#include <SDL_ttf.h>

#include <string>
#include <vector>

// The game's fonts: a Japanese-capable sans (Noto Sans CJK through
// fontconfig) at every pixel size asked for, regular and bold.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False (with `error`) when no usable font file was found.
    bool Ready(std::string& error) const;
    // The font at this pixel size, or nullptr when it cannot be opened. A few
    // faces stay open (the sizes the screens use); opening one more closes
    // the least recently used, as a CJK face costs about a megabyte.
    TTF_Font* Get(int pixelSize, bool bold);
    const std::string& RegularFile() const { return regular_.file; }

private:
    struct FontFile {
        std::string file;
        int index = 0;
    };
    static FontFile Locate(const char* pattern);

    FontFile regular_, bold_;
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
        bool bold = false;
        unsigned long lastUse = 0;
    };
    static constexpr std::size_t kMaxFaces = 8;
    std::vector<Face> faces_;
    unsigned long uses_ = 0;
    bool reported_ = false;
};
