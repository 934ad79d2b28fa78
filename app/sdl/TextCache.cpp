// SPDX-License-Identifier: MIT
#include "app/sdl/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "app/sdl/LineBreaks.h"
#include "app/sdl/SurfaceCompose.h"
#include "platform/RichText.h"

namespace {

// Unused textures survive this many frames (a few seconds at 30 fps), so a
// panel that blinks or a tab that comes back costs nothing.
constexpr std::uint64_t kKeepFrames = 150;

SDL_Color ToSdl(const Color& c) {
    // Clamping comes first because casting an out-of-range float to Uint8 is undefined. The added
    // 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

struct Segment {
    std::string text;
    int run;
    // Pixels from the line's left edge. The value set while filling is provisional; the final
    // measuring pass replaces it.
    int x;
};
struct Line {
    std::vector<Segment> segments;
    int width = 0;
};

}  // namespace

TextCache::~TextCache() { Clear(); }

// Also resets the scratch entry, so its destroyed texture is not destroyed again by a later Get.
// The frame and render counters keep running.
void TextCache::Clear() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
    bytes_ = 0;
    if (scratch_.texture) SDL_DestroyTexture(scratch_.texture);
    scratch_ = {};
}

void TextCache::KeyInto(const Request& r, std::string& key) {
    SDL_Color c = ToSdl(r.color);
    key.clear();
    key.reserve(r.text.size() + 24);
    // Numbers written by hand: std::to_string would allocate on every lookup.
    auto number = [&key](int v) {
        char digits[12];
        int n = 0;
        unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
        do digits[n++] = static_cast<char>('0' + u % 10);
        while ((u /= 10) != 0);
        if (v < 0) key += '-';
        while (n > 0) key += digits[--n];
    };
    number(r.pixelSize);
    key += '|';
    number(r.wrapWidth);
    key += '|';
    key += static_cast<char>(c.r);
    key += static_cast<char>(c.g);
    key += static_cast<char>(c.b);
    key += static_cast<char>(c.a);
    key += static_cast<char>('0' + static_cast<int>(r.align) + (r.bold ? 4 : 0) + (r.shadow ? 8 : 0) + (r.outline ? 16 : 0) +
                             (r.wideOutline ? 32 : 0));
    key += r.text;
}

const TextCache::Entry& TextCache::Get(const Request& r) {
    if (!enabled_) {
        if (scratch_.texture) SDL_DestroyTexture(scratch_.texture);
        scratch_ = Render(r);
        return scratch_;
    }
    // The key is built in a kept buffer: a frame's lookups allocate nothing.
    KeyInto(r, key_);
    auto it = entries_.find(key_);
    if (it == entries_.end()) {
        it = entries_.emplace(key_, Render(r)).first;
        bytes_ += static_cast<std::size_t>(it->second.w) * it->second.h * 4;
    }
    it->second.lastFrame = frame_;
    return it->second;
}

namespace {
std::size_t BytesOf(const TextCache::Entry& e) { return static_cast<std::size_t>(e.w) * e.h * 4; }
}  // namespace

void TextCache::EndFrame() {
    if (bytes_ > kBudgetBytes) {
        // Oldest first, until the budget holds; this frame's texts always stay.
        std::vector<std::pair<std::uint64_t, std::string>> byAge;
        // Texts drawn in this frame are not candidates, so the total can stay above the budget
        // when one frame needs more.
        for (auto& [key, e] : entries_)
            if (e.lastFrame < frame_) byAge.emplace_back(e.lastFrame, key);
        std::sort(byAge.begin(), byAge.end());
        for (auto& [age, key] : byAge) {
            if (bytes_ <= kBudgetBytes) break;
            auto it = entries_.find(key);
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            // The minimum stops the unsigned total from wrapping below zero.
            bytes_ -= std::min(bytes_, BytesOf(it->second));
            entries_.erase(it);
        }
    }
    // Advances only after the budget pass, which compares stamps with the frame just drawn.
    ++frame_;
    if (entries_.size() < 256) return;
    // At frame 400 this drops entries last drawn before frame 250. During the first 150 frames the
    // subtraction would wrap, so 0 is passed and nothing is dropped.
    ReleaseUnusedSince(frame_ > kKeepFrames ? frame_ - kKeepFrames : 0);
}

// An entry stamped exactly `frame` is kept.
void TextCache::ReleaseUnusedSince(std::uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastFrame < frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            bytes_ -= std::min(bytes_, BytesOf(it->second));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {

// Lays rich-text runs out in lines: paragraphs split at explicit breaks,
// each filled at `wrapWidth` pixels (0 = no wrapping) between the points
// where a line may break, each line's segments placed and measured.
std::vector<Line> BreakLines(const std::vector<RichRun>& runs, int pixelSize, int wrapWidth, TextShaper& shaper) {
    // The whole text, and where each run's bytes end in it.
    std::string all;
    std::vector<std::size_t> runEnds;
    for (const RichRun& r : runs) runEnds.push_back((all += r.text).size());
    auto runAt = [&](std::size_t byte) {
        return static_cast<int>(std::upper_bound(runEnds.begin(), runEnds.end(), byte) - runEnds.begin());
    };
    // The bytes [from, to) of the text as pieces of one run each.
    auto pieces = [&](std::size_t from, std::size_t to, auto&& each) {
        while (from < to) {
            int run = runAt(from);
            std::size_t end = std::min(to, runEnds[static_cast<std::size_t>(run)]);
            each(all.substr(from, end - from), run);
            from = end;
        }
    };
    auto widthOf = [&](std::size_t from, std::size_t to) {
        int w = 0;
        pieces(from, to,
               [&](const std::string& t, int run) { w += shaper.Width(t, pixelSize, runs[static_cast<std::size_t>(run)].bold); });
        return w;
    };

    std::vector<Line> lines;
    for (std::size_t para = 0; para <= all.size();) {
        std::size_t paraEnd = std::min(all.find('\n', para), all.size());
        const std::string text = all.substr(para, paraEnd - para);
        for (auto [from, to] :
             WrapParagraph(text, wrapWidth, [&](std::size_t a, std::size_t b) { return widthOf(para + a, para + b); })) {
            Line& line = lines.emplace_back();
            if (from >= to) continue;
            pieces(para + from, para + to, [&](const std::string& t, int run) {
                if (!line.segments.empty() && line.segments.back().run == run) line.segments.back().text += t;
                else line.segments.push_back({t, run, 0});
            });
        }
        para = paraEnd + 1;
    }
    // Trailing spaces do not count for alignment; then each segment is measured
    // whole, as it will be drawn (kerning makes pieces add up differently).
    for (Line& line : lines) {
        while (!line.segments.empty()) {
            std::string& t = line.segments.back().text;
            while (!t.empty() && t.back() == ' ') t.pop_back();
            if (!t.empty()) break;
            line.segments.pop_back();
        }
        int x = 0;
        for (Segment& seg : line.segments) {
            seg.x = x;
            x += seg.text.empty() ? 0 : shaper.Width(seg.text, pixelSize, runs[static_cast<std::size_t>(seg.run)].bold);
        }
        line.width = x;
    }

    return lines;
}

}  // namespace

std::vector<std::string> TextCache::LaidOutLines(const Request& r) {
    std::vector<std::string> out;
    std::vector<RichRun> runs = ParseRichText(r.text, r.color, r.bold);
    for (const Line& line : BreakLines(runs, r.pixelSize, r.wrapWidth, shaper_)) {
        std::string& text = out.emplace_back();
        for (const Segment& s : line.segments) text += s.text;
    }
    return out;
}

int TextCache::CountLines(const Request& r) {
    std::vector<RichRun> runs = ParseRichText(r.text, r.color, r.bold);
    if (runs.empty()) return 1;
    return static_cast<int>(BreakLines(runs, r.pixelSize, r.wrapWidth, shaper_).size());
}

TextCache::Entry TextCache::Render(const Request& r) {
    ++renders_;
    Entry e;
    std::vector<RichRun> runs = ParseRichText(r.text, r.color, r.bold);
    if (runs.empty()) return e;
    const std::vector<Line> lines = BreakLines(runs, r.pixelSize, r.wrapWidth, shaper_);

    TTF_Font* base = fonts_.Get(r.pixelSize, r.bold);
    if (!base) return e;
    int lineSkip = TTF_FontLineSkip(base);
    int shadowOffset = r.shadow ? std::max(1, r.pixelSize / 18) : 0;
    int halo = !r.outline ? 0 : r.wideOutline ? std::max(2, r.pixelSize / 9) : std::max(1, r.pixelSize / 16);
    int overhang = std::max(1, r.pixelSize / 10);  // glyphs may reach past their advance
    int width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    int height = lineSkip * static_cast<int>(lines.size());
    if (width <= 0 || height <= 0) return e;

    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width + shadowOffset + overhang + 2 * halo,
                                                         height + shadowOffset + 2 * halo, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return e;
    SDL_FillRect(canvas, nullptr, 0);
    // Passes: 0 the drop shadow, 1 the light outline, 2 the text itself.
    for (int pass = 0; pass < 3; ++pass) {
        if ((pass == 0 && !r.shadow) || (pass == 1 && !r.outline)) continue;
        int y = halo;
        for (const Line& line : lines) {
            int x0 = halo + (r.align == TextAlign::Left    ? 0
                             : r.align == TextAlign::Right ? width - line.width
                                                           : (width - line.width) / 2);
            for (const Segment& s : line.segments) {
                if (s.text.empty()) continue;
                SDL_Color c = pass == 0   ? SDL_Color{0, 0, 0, 255}
                              : pass == 1 ? SDL_Color{240, 240, 240, 255}
                                          : ToSdl(runs[s.run].color);
                SDL_Surface* glyphs = shaper_.Render(s.text, r.pixelSize, runs[s.run].bold, c, pass < 2);
                if (!glyphs) continue;
                int x = x0 + s.x;
                if (pass == 0) {
                    CompositeOver(glyphs, canvas, x + shadowOffset, y + shadowOffset, 110);
                } else if (pass == 1) {
                    // A wide outline is filled in between its eight offsets, or it would show gaps.
                    const int step = r.wideOutline ? 1 : halo;
                    for (int dy = -halo; dy <= halo; dy += step)
                        for (int dx = -halo; dx <= halo; dx += step)
                            if ((dx || dy) && dx * dx + dy * dy <= 2 * halo * halo)
                                CompositeOver(glyphs, canvas, x + dx, y + dy, 200);
                } else {
                    CompositeOver(glyphs, canvas, x, y, 255);
                }
                SDL_FreeSurface(glyphs);
            }
            y += lineSkip;
        }
    }
    for (const Line& line : lines)
        for (const Segment& s : line.segments) e.pictures = e.pictures || shaper_.HasPictures(s.text);
    e.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    e.w = canvas->w;
    e.h = canvas->h;
    SDL_FreeSurface(canvas);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    return e;
}
