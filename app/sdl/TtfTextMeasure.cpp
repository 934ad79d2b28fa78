// SPDX-License-Identifier: MIT
#include "app/sdl/TtfTextMeasure.h"

#include <algorithm>
#include <cmath>

int TtfTextMeasure::WrappedLines(const std::string& text, int fontSize, float width) {
    TextCache::Request r;
    r.text = text;
    r.pixelSize = std::max(6, fontSize);
    r.wrapWidth = std::max(1, static_cast<int>(width));
    return std::max(1, texts_.CountLines(r));
}

float TtfTextMeasure::LineHeight(int fontSize) {
    TTF_Font* font = fonts_.Get(std::max(6, fontSize), false);
    // Without a font, size 20 gives 30.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : fontSize * 1.5f;
}
