// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Widget.h"

// Rich-text colour tags as the game's texts carry them: <color=aqua>..</color>,
// <color=#RRGGBB>..</color> (also #RGB and #RRGGBBAA), <b>..</b>. Tags nest.
// <i> and <size=N> are accepted and dropped; <lt> is a '<' shown as text;
// anything else that looks like a tag is shown as written.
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

// Text the player typed (a name), made safe to put into rich text: it shows
// exactly as typed, and tags in it neither colour nor hide anything around it.
// Use it wherever typed text goes into a widget's text, since every text is
// drawn as rich text.
std::string EscapeRichText(std::string_view typed);

// Byte offsets where each shown letter of rich text `text` ends, for writing
// it letter by letter: a cut never falls inside a tag or an escape, and a
// tag goes out with the letter before it. The last offset is text.size().
std::vector<std::size_t> RichCharacterEnds(std::string_view text);
