// SPDX-License-Identifier: MIT
#include "platform/RichText.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "platform/Utf8Text.h"

namespace {

struct NamedColor {
    const char* name;
    int r, g, b;
};

// The names the game's rich text understands, with their usual web values.
constexpr NamedColor kNamed[] = {
    {"aqua", 0, 255, 255},    {"black", 0, 0, 0},       {"blue", 0, 0, 255},          {"brown", 165, 42, 42},
    {"cyan", 0, 255, 255},    {"darkblue", 0, 0, 160},  {"fuchsia", 255, 0, 255},     {"green", 0, 128, 0},
    {"grey", 128, 128, 128},  {"gray", 128, 128, 128},  {"lightblue", 173, 216, 230}, {"lime", 0, 255, 0},
    {"magenta", 255, 0, 255}, {"maroon", 128, 0, 0},    {"navy", 0, 0, 128},          {"olive", 128, 128, 0},
    {"orange", 255, 165, 0},  {"purple", 128, 0, 128},  {"red", 255, 0, 0},           {"silver", 192, 192, 192},
    {"teal", 0, 128, 128},    {"white", 255, 255, 255}, {"yellow", 255, 255, 0},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Fails on a character that is not a hex digit and on lengths other than 3, 4, 6 or 8; out is then
// left as it was.
bool ParseHex(const std::string& hex, Color& out) {
    std::vector<int> d;
    for (char c : hex) {
        int v = HexDigit(c);
        if (v < 0) return false;
        d.push_back(v);
    }
    // Joins two digits into one channel: in "1e90ff", byte(0) is 1 * 16 + 14 = 30.
    auto byte = [&](std::size_t i) { return d[i] * 16 + d[i + 1]; };
    switch (d.size()) {
        // A short digit stands for itself doubled, which is a multiplication by 17: 8 becomes 0x88
        // = 136 and f becomes 255.
        case 3: out = Color::Rgb255(d[0] * 17, d[1] * 17, d[2] * 17); return true;
        case 4: out = Color::Rgb255(d[0] * 17, d[1] * 17, d[2] * 17, d[3] * 17); return true;
        case 6: out = Color::Rgb255(byte(0), byte(2), byte(4)); return true;
        case 8: out = Color::Rgb255(byte(0), byte(2), byte(4), byte(6)); return true;
        default: return false;
    }
}

std::string Unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return v;
}

enum class TagKind { None, ColorOpen, ColorClose, BoldOpen, BoldClose, Dropped, LiteralLess };

// The escape of a '<' that is text, never the start of a tag.
constexpr std::string_view kLiteralLess = "<lt>";

// Reads the tag starting at text[pos] == '<'; `end` is set past '>'.
TagKind ReadTag(const std::string& text, std::size_t pos, std::size_t& end, Color& color) {
    // The first '>' closes the tag, whatever lies between. In "a < b <b>x</b>" the first '<'
    // yields " b <b", which is no tag, so the caller shows that '<' and goes on just after it,
    // where <b> is still found.
    std::size_t close = text.find('>', pos + 1);
    if (close == std::string::npos) return TagKind::None;
    std::string tag = text.substr(pos + 1, close - pos - 1);
    // This moves even when the result turns out to be None, so callers use it for recognised tags
    // alone.
    end = close + 1;
    if (tag == "lt") return TagKind::LiteralLess;
    if (tag == "/color") return TagKind::ColorClose;
    if (tag == "b") return TagKind::BoldOpen;
    if (tag == "/b") return TagKind::BoldClose;
    if (tag == "i" || tag == "/i" || tag == "/size") return TagKind::Dropped;
    if (tag.rfind("size=", 0) == 0) return TagKind::Dropped;
    if (tag.rfind("color=", 0) == 0 && ParseRichColor(Unquote(tag.substr(6)), color)) return TagKind::ColorOpen;
    return TagKind::None;
}

}  // namespace

bool ParseRichColor(const std::string& value, Color& out) {
    if (value.empty()) return false;
    if (value[0] == '#') return ParseHex(value.substr(1), out);
    std::string lower = value;
    // Colour names match in any case, while the tag words in ReadTag must be lower case.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const NamedColor& n : kNamed) {
        if (lower == n.name) {
            out = Color::Rgb255(n.r, n.g, n.b);
            return true;
        }
    }
    return false;
}

std::vector<RichRun> ParseRichText(const std::string& text, const Color& base, bool baseBold) {
    std::vector<RichRun> runs;
    std::vector<Color> colorStack{base};
    int boldDepth = baseBold ? 1 : 0;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        bool bold = boldDepth > 0;
        if (!runs.empty() && runs.back().color == colorStack.back() && runs.back().bold == bold) runs.back().text += pending;
        else runs.push_back({std::move(pending), colorStack.back(), bold});
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t end = i;
            Color c;
            TagKind kind = ReadTag(text, i, end, c);
            if (kind == TagKind::LiteralLess) {
                pending += '<';
                i = end;
                continue;
            }
            if (kind != TagKind::None) {
                flush();
                if (kind == TagKind::ColorOpen) colorStack.push_back(c);
                else if (kind == TagKind::ColorClose && colorStack.size() > 1) colorStack.pop_back();
                else if (kind == TagKind::BoldOpen) ++boldDepth;
                else if (kind == TagKind::BoldClose && boldDepth > (baseBold ? 1 : 0)) --boldDepth;
                i = end;
                continue;
            }
        }
        pending += text[i++];
    }
    flush();
    return runs;
}

std::string PlainRichText(const std::string& text) {
    std::string out;
    for (const RichRun& r : ParseRichText(text, colors::White)) out += r.text;
    return out;
}

std::string EscapeRichText(std::string_view typed) {
    // Copied in runs between the '<'s: every line of a day's battle log
    // escapes a name, and a letter at a time costs the browser's build dearly.
    std::string out;
    out.reserve(typed.size());
    std::size_t from = 0;
    for (std::size_t at = typed.find('<'); at != std::string_view::npos; at = typed.find('<', from)) {
        out.append(typed, from, at - from).append(kLiteralLess);
        from = at + 1;
    }
    return out.append(typed, from);
}

std::vector<std::size_t> RichCharacterEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    const std::string whole(text);
    const std::vector<std::size_t> letters = utf8::CharacterEnds(text);
    std::size_t pos = 0;
    std::size_t next = 0;  // index into letters
    // The ends in letters count bytes of the raw text, tags included, so next skips those inside
    // tags already passed. For "<b>A</b>" the first tag moves pos to 3, A ends at 4, and the
    // closing tag moves that end to 8, giving {8}.
    while (pos < whole.size()) {
        std::size_t end = pos;
        Color c;
        const TagKind kind = whole[pos] == '<' ? ReadTag(whole, pos, end, c) : TagKind::None;
        if (kind == TagKind::None) {
            while (next < letters.size() && letters[next] <= pos) ++next;
            end = next < letters.size() ? letters[next] : whole.size();
            pos = end;
            ends.push_back(end);
            continue;
        }
        pos = end;
        // An escaped '<' is a letter; a tag shows nothing and goes out with
        // the letter before it (tags at the start, with the first letter).
        if (kind == TagKind::LiteralLess) ends.push_back(end);
        else if (!ends.empty()) ends.back() = end;
    }
    // Text made of tags alone still gets one end, its full size; empty text gives none.
    if (ends.empty() && !whole.empty()) ends.push_back(whole.size());
    return ends;
}
