#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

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
    // The font at this pixel size, or nullptr when it cannot be opened.
    TTF_Font* Get(int pixelSize, bool bold);
    const std::string& RegularFile() const { return regular_.file; }

private:
    struct FontFile {
        std::string file;
        int index = 0;
    };
    static FontFile Locate(const char* pattern);

    FontFile regular_, bold_;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
};
