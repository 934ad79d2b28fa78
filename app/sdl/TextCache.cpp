#include "app/sdl/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/RichText.h"

namespace {

// Unused textures survive this many frames (a few seconds at 30 fps), so a
// panel that blinks or a tab that comes back costs nothing.
constexpr std::uint64_t kKeepFrames = 150;

SDL_Color ToSdl(const Color& c) {
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// One unit that wrapping never splits: a Latin word, one space, one wide
// (CJK) character, or a line break.
struct Atom {
    std::string text;
    int run = 0;
    bool space = false;
    bool newline = false;
    int width = 0;
};

bool NeverStartsALine(const std::string& ch) {
    static const char* const kNoStart[] = {"、", "。", "，", "．", "・", "：", "；", "？", "！", "）", "」", "』",
                                           "】", "〉", "》", "ー", "…", "％", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ",
                                           "ゃ", "ゅ", "ょ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ"};
    for (const char* c : kNoStart)
        if (ch == c) return true;
    return false;
}

void SplitRun(const std::string& s, int run, std::vector<Atom>& out) {
    std::string word;
    auto flushWord = [&] {
        if (!word.empty()) out.push_back({word, run});
        word.clear();
    };
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
        std::string ch = s.substr(i, n);
        i += n;
        if (ch == "\n") {
            flushWord();
            out.push_back({"", run, false, true});
        } else if (ch == " ") {
            flushWord();
            out.push_back({" ", run, true});
        } else if (n >= 3) {
            // Wide characters break anywhere, as Japanese lines do, except that
            // closing punctuation and small kana never start a line: they stay
            // with the character before them.
            flushWord();
            if (NeverStartsALine(ch) && !out.empty() && out.back().run == run && !out.back().space &&
                !out.back().newline)
                out.back().text += ch;
            else
                out.push_back({ch, run});
        } else {
            word += ch;
        }
    }
    flushWord();
}

// Straight-alpha "over" onto a transparent ARGB canvas. SDL's own blit
// darkens anti-aliased edges there, which shows as grey fringes on white text.
void CompositeOver(SDL_Surface* src, SDL_Surface* dst, int dx, int dy, int alphaMod) {
    SDL_Surface* s = src->format->format == SDL_PIXELFORMAT_ARGB8888 ? src
                                                                     : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    SDL_LockSurface(s);
    SDL_LockSurface(dst);
    for (int y = 0; y < s->h; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= dst->h) continue;
        const Uint32* sp = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        Uint32* dp = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < s->w; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= dst->w) continue;
            Uint32 sv = sp[x];
            int sa = static_cast<int>(sv >> 24) * alphaMod / 255;
            if (sa == 0) continue;
            Uint32 dv = dp[tx];
            int da = static_cast<int>(dv >> 24);
            int outA = sa + da * (255 - sa) / 255;
            auto mix = [&](int shift) {
                int sc = (sv >> shift) & 0xFF, dc = (dv >> shift) & 0xFF;
                return static_cast<Uint32>((sc * sa + dc * da * (255 - sa) / 255) / std::max(1, outA)) << shift;
            };
            dp[tx] = (static_cast<Uint32>(outA) << 24) | mix(16) | mix(8) | mix(0);
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(s);
    if (s != src) SDL_FreeSurface(s);
}

struct Segment {
    std::string text;
    int run;
    int x;
};
struct Line {
    std::vector<Segment> segments;
    int width = 0;
};

}  // namespace

TextCache::~TextCache() { Clear(); }

void TextCache::Clear() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
    bytes_ = 0;
    if (scratch_.texture) SDL_DestroyTexture(scratch_.texture);
    scratch_ = {};
}

std::string TextCache::KeyOf(const Request& r) {
    SDL_Color c = ToSdl(r.color);
    std::string key;
    key.reserve(r.text.size() + 24);
    key += std::to_string(r.pixelSize);
    key += '|';
    key += std::to_string(r.wrapWidth);
    key += '|';
    key += static_cast<char>(c.r);
    key += static_cast<char>(c.g);
    key += static_cast<char>(c.b);
    key += static_cast<char>(c.a);
    key += static_cast<char>('0' + static_cast<int>(r.align) + (r.bold ? 4 : 0) + (r.shadow ? 8 : 0) +
                             (r.outline ? 16 : 0) + (r.wideOutline ? 32 : 0));
    key += r.text;
    return key;
}

const TextCache::Entry& TextCache::Get(const Request& r) {
    if (!enabled_) {
        if (scratch_.texture) SDL_DestroyTexture(scratch_.texture);
        scratch_ = Render(r);
        return scratch_;
    }
    std::string key = KeyOf(r);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.emplace(std::move(key), Render(r)).first;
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
        for (auto& [key, e] : entries_)
            if (e.lastFrame < frame_) byAge.emplace_back(e.lastFrame, key);
        std::sort(byAge.begin(), byAge.end());
        for (auto& [age, key] : byAge) {
            if (bytes_ <= kBudgetBytes) break;
            auto it = entries_.find(key);
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            bytes_ -= std::min(bytes_, BytesOf(it->second));
            entries_.erase(it);
        }
    }
    ++frame_;
    if (entries_.size() < 256) return;
    ReleaseUnusedSince(frame_ > kKeepFrames ? frame_ - kKeepFrames : 0);
}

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

// Lays rich-text runs out in lines: greedy filling at `wrapWidth` pixels
// (0 = only explicit breaks), each line's segments placed and measured.
std::vector<Line> BreakLines(const std::vector<RichRun>& runs, int pixelSize, int wrapWidth, FontLibrary& fonts) {
    std::vector<Atom> atoms;
    for (std::size_t i = 0; i < runs.size(); ++i) SplitRun(runs[i].text, static_cast<int>(i), atoms);
    for (Atom& a : atoms) {
        if (a.newline) continue;
        TTF_Font* f = fonts.Get(pixelSize, runs[a.run].bold);
        int w = 0, h = 0;
        if (f) TTF_SizeUTF8(f, a.text.c_str(), &w, &h);
        a.width = w;
    }

    // Greedy line filling; a line never starts with the space it broke at.
    std::vector<Line> lines(1);
    for (const Atom& a : atoms) {
        Line* line = &lines.back();
        if (a.newline) {
            lines.emplace_back();
            continue;
        }
        if (wrapWidth > 0 && line->width + a.width > wrapWidth && line->width > 0) {
            lines.emplace_back();
            line = &lines.back();
            if (a.space) continue;
        }
        if (!line->segments.empty() && line->segments.back().run == a.run)
            line->segments.back().text += a.text;
        else
            line->segments.push_back({a.text, a.run, line->width});
        line->width += a.width;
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
            TTF_Font* f = fonts.Get(pixelSize, runs[seg.run].bold);
            int w = 0, h = 0;
            if (f && !seg.text.empty()) TTF_SizeUTF8(f, seg.text.c_str(), &w, &h);
            x += w;
        }
        line.width = x;
    }

    return lines;
}

}  // namespace

int TextCache::CountLines(const Request& r) {
    std::vector<RichRun> runs = ParseRichText(r.text, r.color, r.bold);
    if (runs.empty()) return 1;
    return static_cast<int>(BreakLines(runs, r.pixelSize, r.wrapWidth, fonts_).size());
}

TextCache::Entry TextCache::Render(const Request& r) {
    ++renders_;
    Entry e;
    std::vector<RichRun> runs = ParseRichText(r.text, r.color, r.bold);
    if (runs.empty()) return e;
    const std::vector<Line> lines = BreakLines(runs, r.pixelSize, r.wrapWidth, fonts_);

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
                TTF_Font* f = fonts_.Get(r.pixelSize, runs[s.run].bold);
                if (!f) continue;
                SDL_Color c = pass == 0 ? SDL_Color{0, 0, 0, 255}
                              : pass == 1 ? SDL_Color{240, 240, 240, 255}
                                          : ToSdl(runs[s.run].color);
                SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, s.text.c_str(), c);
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
    e.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    e.w = canvas->w;
    e.h = canvas->h;
    SDL_FreeSurface(canvas);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    return e;
}
