#pragma once
#include <string>
#include <vector>

#include "platform/Widget.h"

// Rich-text colour tags as the game's texts carry them: <color=aqua>..</color>,
// <color=#RRGGBB>..</color> (also #RGB and #RRGGBBAA), <b>..</b>. Tags nest.
// <i> and <size=N> are accepted and dropped; anything else that looks like a
// tag is shown as written, so a stray '<' in a name never eats the text.
struct RichRun {
    std::string text;
    Color color;
    bool bold = false;
};

// Splits `text` into runs of one colour each; text outside tags takes `base`.
std::vector<RichRun> ParseRichText(const std::string& text, const Color& base, bool baseBold = false);

// A colour name ("red", "aqua", ...) or a #hex value; false when unknown.
bool ParseRichColor(const std::string& value, Color& out);

// The text as a player reads it, tags removed.
std::string PlainRichText(const std::string& text);
