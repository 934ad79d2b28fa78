// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// How the font that draws the game's texts lays a text out, for screens that
// size a row by its text. Only a front end with fonts can answer; without
// one (headless) screens fall back on their own estimate.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Lines rich text `text` takes at `fontSize` wrapped at `width` canvas
    // units (explicit breaks included; at least 1).
    virtual int WrappedLines(const std::string& text, int fontSize, float width) = 0;
    // The distance from one line to the next at `fontSize`, in canvas units.
    virtual float LineHeight(int fontSize) = 0;
};

// The measure of the running front end, or nullptr when texts are not drawn.
TextMeasure* CurrentTextMeasure();
// The front end installs its measure while it lives (nullptr removes it).
void SetTextMeasure(TextMeasure* measure);
