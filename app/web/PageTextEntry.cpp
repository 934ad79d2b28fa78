// SPDX-License-Identifier: MIT
#include "app/web/PageTextEntry.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstring>
#include <vector>

#include "platform/Widget.h"

namespace {

EM_JS(void, PlaceTextEntry, (const char* state), {
    if (Module.pigtailTextEntry) Module.pigtailTextEntry(JSON.parse(UTF8ToString(state)));
});

// The last shown input field in drawing order: the one on top.
Widget* ShownField(Widget& w) {
    if (!w.shown) return nullptr;
    Widget* found = w.kind == WidgetKind::InputField && w.interactable ? &w : nullptr;
    for (auto& child : w.children)
        if (Widget* f = ShownField(*child)) found = f;
    return found;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            out += esc;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// The length of the common start of `a` and `b`, on a character boundary.
std::size_t CommonStart(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    while (i > 0 && i < a.size() && (static_cast<unsigned char>(a[i]) & 0xC0) == 0x80) --i;
    return i;
}

void PushKey(SDL_Keycode key, SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
}

// SDL's text event holds a few bytes: longer text goes in pieces cut
// between characters.
void PushText(const std::string& text) {
    constexpr std::size_t room = sizeof(SDL_TextInputEvent::text) - 1;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t n = std::min(room, text.size() - at);
        while (n > 0 && at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) --n;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::memcpy(e.text.text, text.data() + at, n);
        SDL_PushEvent(&e);
        at += n;
    }
}

}  // namespace

void PageTextEntry::Follow(Game& game) {
    Screen* screen = game.Scenes().Current();
    Widget* field = screen ? ShownField(screen->Root()) : nullptr;
    const bool editing = field && SDL_IsTextInputActive();
    if (field) text_ = field->text;
    if (left_) {
        left_ = false;
        // Left by a tap elsewhere, the game has ended the entry already.
        if (editing) PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    }
    std::string state = "{\"shown\":false}";
    if (field) {
        std::vector<Placed> placed;
        LayoutTree(screen->Root(), {0, 0, 640, 1136}, placed);
        for (const Placed& p : placed) {
            if (p.widget != field) continue;
            const bool digits = field->name.find("Cnt") != std::string::npos || field->name.find("Count") != std::string::npos;
            state = "{\"shown\":true,\"x\":" + std::to_string(p.rect.x) + ",\"y\":" + std::to_string(p.rect.y) +
                    ",\"w\":" + std::to_string(p.rect.w) + ",\"h\":" + std::to_string(p.rect.h) +
                    ",\"editing\":" + (editing ? "true" : "false") + ",\"digits\":" + (digits ? "true" : "false") +
                    ",\"font\":" + std::to_string(field->fontSize) + ",\"text\":" + Quoted(field->text) + ",\"placeholder\":" + Quoted(field->placeholder) + "}";
        }
    }
    if (state == told_) return;
    told_ = state;
    PlaceTextEntry(state.c_str());
}

void PageTextEntry::Typed(const std::string& value) {
    if (!SDL_IsTextInputActive()) return;
    // Typing twice within one frame builds on what was sent, not yet seen by the game.
    const std::string now = text_;
    const std::size_t keep = CommonStart(now, value);
    for (std::size_t n = CodePoints(now.substr(keep)); n > 0; --n) PushKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    PushText(value.substr(keep));
    text_ = value;
}

PageTextEntry& ThePageTextEntry() {
    static PageTextEntry entry;
    return entry;
}

extern "C" {
// What the page's <input> holds after an edit (a composition counts once it ends).
EMSCRIPTEN_KEEPALIVE void pigtail_entry_typed(const char* value) { ThePageTextEntry().Typed(value ? value : ""); }
// Enter in the page's <input>: as Enter on the desktop, it confirms the field.
EMSCRIPTEN_KEEPALIVE void pigtail_entry_enter() {
    if (SDL_IsTextInputActive()) PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
}
// The page's <input> lost the focus.
EMSCRIPTEN_KEEPALIVE void pigtail_entry_left() { ThePageTextEntry().Left(); }
// A tap on the page's <input>, at (x, y) as fractions of the canvas: the same
// tap reaches the game's field under it.
EMSCRIPTEN_KEEPALIVE void pigtail_entry_tap(float x, float y) {
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 1 << 20;  // apart from the browser's fingers
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.pressure = 1;
        SDL_PushEvent(&e);
    }
}
}
