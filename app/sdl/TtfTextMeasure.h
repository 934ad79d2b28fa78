// SPDX-License-Identifier: MIT
#pragma once
#include "app/sdl/FontLibrary.h"
#include "app/sdl/TextCache.h"
#include "platform/TextMeasure.h"

// Measures texts with the fonts and the line breaking that draw them, at a
// scale of one pixel per canvas unit.
class TtfTextMeasure final : public TextMeasure {
public:
    TtfTextMeasure(TextCache& texts, FontLibrary& fonts) : texts_(texts), fonts_(fonts) {}
    int WrappedLines(const std::string& text, int fontSize, float width) override;
    float LineHeight(int fontSize) override;

private:
    TextCache& texts_;
    FontLibrary& fonts_;
};
