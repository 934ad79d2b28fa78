// SPDX-License-Identifier: MIT
// Prints the lines each paragraph of a text file is wrapped into, at a few
// widths, with the game's own line breaking. Widths are counted in columns
// (an East Asian or picture character takes two), so the output depends on
// the break rules alone: the desktop game and the browser version must print
// the same lines for the same file.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "app/sdl/LineBreaks.h"

namespace {

int Columns(const std::string& text, std::size_t from, std::size_t to) {
    int columns = 0;
    for (std::size_t i = from; i < to;) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        for (std::size_t k = 1; k < n && i + k < to; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        columns += c >= 0x2E80 ? 2 : 1;
        i += n;
    }
    return columns;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TEXT_FILE\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::string paragraph;
    while (std::getline(in, paragraph)) {
        if (paragraph.empty()) continue;
        for (int width : {10, 17, 26}) {
            std::cout << "[" << width << "]\n";
            auto measure = [&](std::size_t a, std::size_t b) { return Columns(paragraph, a, b); };
            for (auto [from, to] : WrapParagraph(paragraph, width, measure))
                std::cout << paragraph.substr(from, to - from) << "\n";
        }
        std::cout << "\n";
    }
    return 0;
}
