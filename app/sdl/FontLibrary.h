#pragma once
#include <SDL_ttf.h>

#include <string>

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
    // The font set to this pixel size, or nullptr when it cannot be opened.
    // One face per style is resized on demand: a CJK face costs megabytes,
    // and texts are rendered once (cached), so resizing is rare.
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
        bool tried = false;
    };
    Face faces_[2];  // regular, bold
};
