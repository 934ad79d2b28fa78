// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Widget.h"

// Where a screen's widgets land on the 640 x 1136 canvas, for the checks a
// player makes by eye: on the screen, clear of each other, wide and tall
// enough for their text. Lay out again after the screen changes.
class ScreenGeometry {
public:
    static constexpr float kWidth = 640, kHeight = 1136;

    explicit ScreenGeometry(Widget& root) { LayoutTree(root, Screen(), placed_); }
    static Rect Screen() { return Rect{0, 0, kWidth, kHeight}; }

    // The widget's rect; a hidden widget (not laid out) fails the test.
    Rect Of(const Widget& w) const {
        for (const Placed& p : placed_)
            if (p.widget == &w) return p.rect;
        ADD_FAILURE() << w.Path() << " is not on the screen (hidden?)";
        return Rect{};
    }

    ::testing::AssertionResult OnScreen(const Widget& w) const {
        const Rect r = Of(w);
        if (Inside(r, Screen())) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << w.Path() << " at " << Show(r) << " leaves the screen";
    }
    ::testing::AssertionResult Apart(const Widget& a, const Widget& b) const {
        const Rect ra = Of(a), rb = Of(b);
        if (!Overlap(ra, rb)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << a.Path() << " " << Show(ra) << " overlaps " << b.Path() << " " << Show(rb);
    }
    // A text widget (or a button's "Text" label) is at least as wide and as
    // tall as its text would be drawn at its font size.
    ::testing::AssertionResult FitsItsText(const Widget& text) const {
        const Rect r = Of(text);
        const Rect need = TextExtent(text.text, text.fontSize);
        if (need.w <= r.w && need.h <= r.h) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << text.Path() << " " << Show(r) << " is too small for \"" << text.text
                                             << "\" at size " << text.fontSize << " (" << need.w << " x " << need.h << ")";
    }

    // Where the letters themselves are drawn: the text's width placed in the
    // widget's rect by its alignment, centred vertically, as high as the face's
    // capitals and digits (0.75 of the size) for one line, a line skip more
    // for each further line.
    Rect DrawnText(const Widget& text) const {
        const Rect r = Of(text);
        Rect t = TextExtent(text.text, text.fontSize);
        t.h -= 0.7f * static_cast<float>(text.fontSize);
        t.x = text.align == TextAlign::Left ? r.x : text.align == TextAlign::Right ? r.x + r.w - t.w : r.x + (r.w - t.w) / 2;
        t.y = r.y + (r.h - t.h) / 2;
        return t;
    }
    ::testing::AssertionResult TextOnScreen(const Widget& text) const {
        const Rect t = DrawnText(text);
        if (Inside(t, Screen())) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << text.Path() << ": \"" << text.text << "\" drawn at " << Show(t) << " leaves the screen";
    }

    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    }
    // Touching edges do not count.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    // The drawn size of a text: each printable ASCII character takes its
    // advance in the game's bold face (Noto Sans CJK JP Bold, measured in
    // hundredths of the font size; the regular face is narrower), any other
    // character (kana, kanji, symbols) a full square; a line is 1.45 of the
    // size high, the face's line skip.
    static Rect TextExtent(const std::string& text, int fontSize) {
        static constexpr int kAdvance[95] = {
            23, 37, 57, 59, 59, 96, 74, 33, 38,  38, 51, 59, 33, 37, 33, 39, 59, 59, 59, 59, 59, 59, 59, 59,
            59, 59, 33, 33, 59, 59, 59, 51, 101, 66, 68, 66, 71, 62, 59, 72, 76, 33, 57, 69, 58, 85, 75, 77,
            67, 77, 68, 62, 63, 75, 64, 92, 63,  60, 61, 38, 39, 38, 59, 57, 63, 59, 64, 53, 64, 58, 41, 60,
            64, 30, 37, 60, 32, 96, 64, 63, 64,  64, 44, 50, 42, 64, 58, 86, 56, 57, 51, 38, 30, 38, 59,
        };
        float widest = 0, line = 0;
        int lines = 1;
        for (std::size_t i = 0; i < text.size();) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c == '\n') {
                widest = std::max(widest, line);
                line = 0;
                ++lines;
                ++i;
                continue;
            }
            const std::size_t bytes = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            const float em = c >= 32 && c < 127 ? kAdvance[c - 32] / 100.0f : 1.0f;
            line += em * static_cast<float>(fontSize);
            i += bytes;
        }
        widest = std::max(widest, line);
        return Rect{0, 0, widest, 1.45f * static_cast<float>(fontSize) * static_cast<float>(lines)};
    }

private:
    static std::string Show(const Rect& r) {
        std::ostringstream s;
        s << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
        return s.str();
    }
    std::vector<Placed> placed_;
};
