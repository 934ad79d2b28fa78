// SPDX-License-Identifier: MIT
#include "quests/dayend/LogLines.h"

#include <algorithm>
#include <cmath>

#include "platform/RichText.h"

namespace {

struct Tag {
    std::string open;
    std::string close;
};

// The tag starting at `pos`, if it is one the log uses: its length, and
// whether it opens (with its closing form) or closes.
bool ReadTag(const std::string& text, std::size_t pos, std::size_t& length, bool& opens, std::string& name) {
    const std::size_t end = text.find('>', pos);
    if (end == std::string::npos) return false;
    std::string body = text.substr(pos + 1, end - pos - 1);
    opens = body.empty() || body[0] != '/';
    if (!opens) body.erase(0, 1);
    name = body.substr(0, body.find('='));
    if (name != "color" && name != "b" && name != "i" && name != "size") return false;
    if (!opens && body != name) return false;
    if (opens && (name == "b" || name == "i") && body != name) return false;
    length = end - pos + 1;
    return true;
}

}  // namespace

std::vector<std::string> SplitLogLines(const std::string& text) {
    std::vector<std::string> lines;
    std::vector<Tag> open;
    std::string line;
    auto reopen = [&open] {
        std::string s;
        for (const Tag& t : open) s += t.open;
        return s;
    };
    auto closeAll = [&open] {
        std::string s;
        for (auto it = open.rbegin(); it != open.rend(); ++it) s += it->close;
        return s;
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '\n') {
            lines.push_back(line + closeAll());
            line = reopen();
            ++pos;
            continue;
        }
        std::size_t length = 0;
        bool opens = false;
        std::string name;
        if (c == '<' && ReadTag(text, pos, length, opens, name)) {
            const std::string tag = text.substr(pos, length);
            if (opens) {
                open.push_back({tag, "</" + name + ">"});
                line += tag;
            } else {
                // Close the innermost tag of that name; a stray closer is dropped.
                auto it = std::find_if(open.rbegin(), open.rend(), [&](const Tag& t) { return t.close == tag; });
                if (it != open.rend()) {
                    // A tag reopened at the line start and closed at once adds nothing.
                    const std::string& opener = it->open;
                    if (line.size() >= opener.size() && line.compare(line.size() - opener.size(), opener.size(), opener) == 0)
                        line.erase(line.size() - opener.size());
                    else line += tag;
                    open.erase(std::next(it).base());
                }
            }
            pos += length;
            continue;
        }
        line += c;
        ++pos;
    }
    if (line != reopen()) lines.push_back(line + closeAll());
    return lines;
}

float LogLineHeight(const std::string& line, int fontSize, float width) {
    const std::string plain = PlainRichText(line);
    float units = 0;
    for (std::size_t k = 0; k < plain.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(plain[k]);
        if (c < 0x80) units += 0.5f;                 // an average Latin letter of the game's font
        else if ((c & 0xC0) != 0x80) units += 1.0f;  // first byte of a wide letter
    }
    const float rowWidth = std::max(1.0f, width / static_cast<float>(fontSize));
    const int rows = std::max(1, static_cast<int>(std::ceil(units / rowWidth)));
    // One row is the font's line skip (about 1.45 em for the CJK face), so a
    // one-row line is never squeezed into a shorter box.
    return rows * fontSize * 1.5f;
}
