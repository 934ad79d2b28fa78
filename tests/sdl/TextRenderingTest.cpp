// SPDX-License-Identifier: MIT
// How the fonts draw names in any script and break the game's long texts.
#ifdef PIGTAIL_SDL_SMOKE
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sdl/FrontEnd.h"
#include "app/sdl/LineBreaks.h"
#include "app/sdl/SdlFrontEnd.h"
#include "app/sdl/TextShaper.h"
#include "shell/event/EventScript.h"
#include "state/ItemCatalogue.h"
#include "state/JobSkillCatalogue.h"
#include "tests/sdl/OffscreenFrontEnd.h"

namespace {

class TextRendering : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        front_ = OpenOffscreenFrontEnd(error);
        ASSERT_TRUE(front_) << error;
    }
    SdlFrontEnd& Sdl() { return static_cast<SdlFrontEnd&>(*front_); }
    std::unique_ptr<FrontEnd> front_;
};

int ColourfulPixels(SDL_Surface* s) {
    int n = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
            int r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
            if ((v >> 24) > 128 && std::max({r, g, b}) - std::min({r, g, b}) > 60) ++n;
        }
    SDL_UnlockSurface(s);
    return n;
}

const std::string kArabic = "\xD8\xB9\xD9\x84\xD9\x8A";             // علي
const std::string kPig = "\xF0\x9F\x90\xB7";                        // 🐷
const std::string kHebrew = "\xD7\xA9\xD7\xA8\xD7\x94";             // שרה
const std::string kThai = "\xE0\xB8\xAA\xE0\xB8\xA1";               // สม
const std::string kHindi = "\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\xAE";  // राम
const std::string kKorean = "\xEB\xAF\xBC\xEC\xA4\x80";             // 민준

TEST_F(TextRendering, ANameOfEmojiAndArabicIsDrawnWithGlyphsAndColour) {
    TextCache& texts = Sdl().Texts();
    const std::uint64_t missingBefore = texts.MissingGlyphs();
    TextCache::Request r;
    r.text = kPig + kArabic + " Bob";
    r.pixelSize = 32;
    const TextCache::Entry& e = texts.Get(r);
    ASSERT_NE(e.texture, nullptr);
    EXPECT_TRUE(e.pictures) << "the pig is drawn as a colour picture";
    EXPECT_EQ(texts.MissingGlyphs(), missingBefore) << "every character found a glyph";
    EXPECT_GT(e.h, 30);
    EXPECT_LT(e.h, 80) << "the emoji is scaled to the line, not drawn at its own size";

    // The counter does see a character no font has (an unassigned code point).
    r.text = "Bob\xF4\x8F\xBF\xBD";
    texts.Get(r);
    EXPECT_GT(texts.MissingGlyphs(), missingBefore);

    TextShaper shaper(Sdl().Fonts());
    SDL_Surface* pig = shaper.Render(kPig, 32, false, {255, 255, 255, 255}, false);
    ASSERT_NE(pig, nullptr);
    EXPECT_GT(ColourfulPixels(pig), 100) << "the emoji keeps its colours";
    SDL_FreeSurface(pig);
    SDL_Surface* shadow = shaper.Render(kPig, 32, false, {0, 0, 0, 255}, true);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(ColourfulPixels(shadow), 0) << "a shadow of an emoji is its shape only";
    SDL_FreeSurface(shadow);
}

TEST_F(TextRendering, EveryScriptANameMayHaveFindsAFace) {
    TextShaper shaper(Sdl().Fonts());
    for (const std::string& name : {kArabic, kHebrew, kThai, kHindi, kKorean, kPig, std::string("\xE2\x99\x9E")}) {
        const std::uint64_t before = shaper.MissingGlyphs();
        std::vector<TextShaper::Piece> pieces = shaper.Pieces(name);
        EXPECT_EQ(shaper.MissingGlyphs(), before) << name;
        ASSERT_EQ(pieces.size(), 1u) << name;
        EXPECT_GT(shaper.Width(name, 30, false), 10) << name;
    }
    // Korean is in the main face; the others are fallbacks with their scripts.
    EXPECT_EQ(shaper.Pieces(kKorean)[0].face, 0);
    EXPECT_NE(shaper.Pieces(kArabic)[0].face, 0);
    EXPECT_EQ(shaper.Pieces(kArabic)[0].script, "Arab");
    EXPECT_EQ(shaper.Pieces(kHindi)[0].script, "Deva");
}

TEST_F(TextRendering, RightToLeftRunsStandInTheirVisualOrder) {
    TextShaper shaper(Sdl().Fonts());
    // A Latin line with an Arabic name: the line runs left to right.
    auto pieces = shaper.Pieces("Bob " + kArabic + " " + kHebrew);
    ASSERT_GE(pieces.size(), 3u);
    EXPECT_EQ(pieces.front().text, "Bob ");
    EXPECT_FALSE(pieces.front().rtl);
    // Within the right-to-left run the later word (Hebrew) stands left of the earlier.
    EXPECT_EQ(pieces[1].text, kHebrew);
    EXPECT_TRUE(pieces[1].rtl);
    EXPECT_EQ(pieces.back().text, kArabic + " ") << "the space between the names stays with the right-to-left run";

    // An Arabic name first makes the line right to left: the Latin word ends up at the left.
    pieces = shaper.Pieces(kArabic + " Bob");
    EXPECT_EQ(pieces.front().text, "Bob");
    EXPECT_EQ(pieces.back().text, kArabic + " ");
    EXPECT_TRUE(pieces.back().rtl);
    // Shaping joins the Arabic letters: narrower than the three letters alone.
    int joined = shaper.Width(kArabic, 40, false);
    int apart = shaper.Width("\xD8\xB9", 40, false) + shaper.Width("\xD9\x84", 40, false) + shaper.Width("\xD9\x8A", 40, false);
    EXPECT_LT(joined, apart);
}

TEST_F(TextRendering, OneFacePerWeightServesEverySize) {
    FontLibrary& fonts = Sdl().Fonts();
    TextCache& texts = Sdl().Texts();
    int lastHeight = 0;
    for (int size = 12; size <= 60; size += 4)
        for (bool bold : {false, true}) {
            TextCache::Request r;
            r.text = "ギルド Guild 123";
            r.pixelSize = size;
            r.bold = bold;
            const TextCache::Entry& e = texts.Get(r);
            if (!bold) {
                EXPECT_GT(e.h, lastHeight) << "size " << size << " is drawn larger than the one before";
                lastHeight = e.h;
            }
        }
    EXPECT_EQ(fonts.OpenFaces(), 2) << "regular and bold, each resized, and no fallback for this text";
}

TEST_F(TextRendering, MarkupInANameStaysText) {
    TextShaper shaper(Sdl().Fonts());
    auto pieces = shaper.Pieces("<color=red>" + kPig + "</color>");
    std::string all;
    for (auto& p : pieces) all += p.text;
    EXPECT_NE(all.find("<color=red>"), std::string::npos);
}

// The game's own long Japanese texts, as the screens show them.
std::vector<std::string> GameTexts() {
    std::vector<std::string> out;
    for (int i = 0; i < ItemCatalogue::kItemCount; ++i) out.push_back(ItemCatalogue::Text(i, true));
    for (int j = 0; j < JobSkillCatalogue::kJobCount; ++j) out.emplace_back(JobSkillCatalogue::JobSkillText(j, true));
    for (int s = 1; s < 50; ++s) out.emplace_back(JobSkillCatalogue::SkillText(s, true));
    for (const char* event : {"Event01", "Quest01", "Quest02", "Quest03", "Quest06", "Quest12", "Quest18", "Quest23"})
        if (const EventScript* script = FindEventScript(event))
            for (const EventStep& step : script->steps) out.emplace_back(step.ja);
    std::erase_if(out, [](const std::string& t) { return t.size() < 12; });
    return out;
}

int Characters(const std::string& line) {
    int n = 0;
    for (unsigned char c : line) n += (c & 0xC0) != 0x80 && c != ' ';
    return n;
}

TEST_F(TextRendering, JapaneseLinesBreakBetweenPhrasesAndNeverEndOnOneOrTwoCharacters) {
    TextCache& texts = Sdl().Texts();
    const std::vector<std::string> all = GameTexts();
    ASSERT_GT(all.size(), 100u);
    int wrapped = 0;
    for (int width : {230, 300, 380, 470}) {
        for (const std::string& text : all) {
            TextCache::Request r;
            r.text = text;
            r.pixelSize = 24;
            r.wrapWidth = width;
            std::vector<std::string> lines = texts.LaidOutLines(r);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const std::string& line = lines[i];
                bool lastOfParagraph = i + 1 == lines.size() || text.find('\n') != std::string::npos;
                if (lines.size() > 1 && lastOfParagraph && i + 1 == lines.size()) {
                    ++wrapped;
                    EXPECT_GT(Characters(line), 2) << width << "px: " << text;
                }
                for (const char* noStart : {"。", "、", "！", "？", "」", "ー", "ッ", "ょ"})
                    EXPECT_NE(line.rfind(noStart, 0), 0u) << width << "px starts with " << noStart << ": " << text;
                for (const char* noEnd : {"「", "（"})
                    EXPECT_FALSE(line.size() >= 3 && line.compare(line.size() - 3, 3, noEnd) == 0) << width << "px: " << text;
            }
            // Katakana words stay whole.
            for (std::size_t i = 0; i + 1 < lines.size(); ++i)
                EXPECT_FALSE(lines[i].ends_with("ド") && lines[i + 1].starts_with("ロップ")) << text;
        }
    }
    EXPECT_GT(wrapped, 100) << "the widths were narrow enough to wrap the texts";
}

TEST(LineFilling, AShortLastLineTakesFromTheLineAbove) {
    // Five units of two characters (20 px) at 50 px: greedy gives 2 + 2 + 1.
    std::vector<LineUnit> units(5, LineUnit{20, 0, 2});
    auto lines = FillLines(units, 50);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].first, 3u) << "the last line holds two units, four characters";
    EXPECT_EQ(lines[1].second - lines[1].first, 1u);
    // A line with one unit keeps it.
    lines = FillLines({LineUnit{45, 0, 6}, LineUnit{10, 0, 1}}, 50);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].first, 1u);
    // The last unit's trailing spaces may hang past the end; inner ones count.
    EXPECT_EQ(FillLines({LineUnit{30, 5, 3}, LineUnit{23, 3, 3}}, 50).size(), 1u);
    EXPECT_EQ(FillLines({LineUnit{30, 5, 3}, LineUnit{24, 3, 3}}, 50).size(), 2u);
}

TEST(LineBreakPoints, PhrasesStayWholeAndClosingPunctuationNeverStartsALine) {
    const std::string text = "アイテムのドロップ率が上がります。";
    BreakPoints p = FindBreakPoints(text);
    auto has = [](const std::vector<std::size_t>& v, std::size_t at) { return std::find(v.begin(), v.end(), at) != v.end(); };
    const std::size_t insideDrop = std::string("アイテムのド").size();
    EXPECT_FALSE(has(p.phrases, insideDrop));
    EXPECT_TRUE(has(p.fine, insideDrop)) << "the finer breaks still split a word that must be split";
    EXPECT_TRUE(has(p.phrases, std::string("アイテムの").size()));
    const std::size_t beforeFullStop = text.size() - std::string("。").size();
    EXPECT_FALSE(has(p.fine, beforeFullStop));
    EXPECT_FALSE(has(FindBreakPoints("「回復薬」").fine, std::string("「").size())) << "an opening bracket never ends a line";
}

}  // namespace
#endif
