// SPDX-License-Identifier: MIT
#include "app/ScriptDriver.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/HitTest.h"
#include "platform/MemoryStores.h"
#include "platform/ProcessMemory.h"
#include "platform/SaveFileError.h"

namespace {

// Widgets are laid out on this canvas, so touch positions and the distances of "drag" are in its
// units.
constexpr float kCanvasW = 640, kCanvasH = 1136;
constexpr float kMaxWait = 86400;  // a wait or hold of at most a day of frames
// The first tick of the year 10000.
const std::int64_t kLastTick = ticks::FromCivil(9999, 12, 31, 23, 59, 59) + ticks::kPerSecond;

// Dropping "\r" as well lets a script with Windows line ends work.
std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Splits off the first word; `rest` keeps the remainder verbatim (trimmed).
std::string NextWord(std::string& rest) {
    // An empty `rest` gives an empty word, which is how the callers notice a missing argument.
    rest = Trim(rest);
    std::size_t sp = rest.find_first_of(" \t");
    std::string word = rest.substr(0, sp);
    rest = sp == std::string::npos ? "" : Trim(rest.substr(sp));
    return word;
}

bool ParseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtof also reads "inf" and "nan" and turns "1e99" into infinity; isfinite refuses these,
    // and the test on `*end` refuses trailing text as in "1.5x".
    out = std::strtof(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

bool ParseInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // A number too long for long long is clipped to its limit and still counts as parsed. The
    // callers' own range checks then refuse it, so a new caller needs one too.
    out = std::strtoll(s.c_str(), &end, 10);
    return end && *end == '\0';
}

std::string Escape(const std::string& text) {
    std::string o;
    // Keeps a text of several lines on one line of the dump: a line break becomes a backslash and
    // an "n".
    for (char c : text) {
        if (c == '\n') o += "\\n";
        else if (c != '\r') o += c;
    }
    return o;
}

void CollectTexts(Widget& w, std::vector<Widget*>& out) {
    // A hidden widget takes its whole subtree with it, even children that are themselves marked as
    // shown. The rest is collected parent first, which gives the dump its order.
    if (!w.shown) return;
    if ((w.kind == WidgetKind::Text || w.kind == WidgetKind::InputField) && !w.text.empty()) out.push_back(&w);
    for (auto& c : w.children) CollectTexts(*c, out);
}

}  // namespace

// `clock` has to be the clock the game itself was given; with another one, frames would run while
// the game's time stood still.
ScriptDriver::ScriptDriver(Game& game, FakeClock& clock, std::ostream& out, std::ostream& err, Hooks hooks)
    : game_(game), clock_(clock), out_(out), err_(err), hooks_(std::move(hooks)) {}

void ScriptDriver::Step() {
    game_.Frame(Game::kFrame);
    clock_.AdvanceSeconds(Game::kFrame);
    TouchState& t = game_.Input().touch;
    // Runs after the frame so that the game sees Began, Moved or Ended for exactly one frame. A
    // finger that stays down is then Stationary, and a lifted one is None.
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
    else if (t.phase == TouchPhase::Ended) t.phase = TouchPhase::None;
    if (hooks_.afterFrame) hooks_.afterFrame();
}

Widget* ScriptDriver::Locate(const std::string& path) {
    Screen* s = game_.Scenes().Current();
    if (!s) return nullptr;
    // A bare name is looked up with FindShown, a path with a slash with FindPath. Callers still
    // test ShownInTree before they act on the result.
    if (path.find('/') == std::string::npos) return s->Root().FindShown(path);
    return s->Root().FindPath(path);
}

Vec2 ScriptDriver::CentreOf(const Widget& w) {
    std::vector<Placed> placed;
    LayoutTree(game_.Scenes().Current()->Root(), {0, 0, kCanvasW, kCanvasH}, placed);
    for (auto& p : placed)
        if (p.widget == &w) return {p.rect.x + p.rect.w / 2, p.rect.y + p.rect.h / 2};
    return {kCanvasW / 2, kCanvasH / 2};
}

bool ScriptDriver::Press(Widget& w, float seconds, float dx, float dy, std::string& error) {
    const std::string quoted = std::string(1, '\'').append(w.Path()).append(1, '\'');
    if (!w.ShownInTree()) return error = quoted + " is hidden", false;
    if (!w.interactable) return error = quoted + " is disabled", false;
    if (!w.onClick && !w.onPressDown && !w.onPressUp) return error = quoted + " is not a button", false;

    Screen* screen = game_.Scenes().Current();
    const Vec2 centre = CentreOf(w);
    TouchState& t = game_.Input().touch;
    t = {TouchPhase::Began, centre.x, centre.y};
    std::vector<Placed> placed;
    Widget* target = &w;
    if (target->onPressDown) target->onPressDown();
    Step();
    // Hold and drag: the touch stays down (or moves in steps) while frames run.
    int frames = static_cast<int>(std::lround(seconds / Game::kFrame));
    int moveFrames = (dx != 0 || dy != 0) ? std::max(frames, 4) : 0;
    frames = std::max(frames, moveFrames);
    for (int i = 0; i < frames; ++i) {
        if (game_.Scenes().Current() != screen) return true;  // the press changed the screen
        if (i < moveFrames) {
            t.x += dx / moveFrames;
            t.y += dy / moveFrames;
            t.phase = TouchPhase::Moved;
        }
        Step();
    }
    if (game_.Scenes().Current() != screen) return true;
    t.phase = TouchPhase::Ended;
    // The release may rebuild the tree; look the widget up again by identity.
    bool stillThere = false;
    LayoutTree(screen->Root(), {0, 0, kCanvasW, kCanvasH}, placed);
    for (auto& p : placed)
        if (p.widget == target) stillThere = true;
    if (stillThere) {
        if (target->onPressUp) target->onPressUp();
        bool releasedOver = dx == 0 && dy == 0;
        if (releasedOver && target->onClick && target->Clickable()) target->onClick();
    }
    Step();
    return true;
}

void ScriptDriver::TapAt(Vec2 p) {
    Screen* screen = game_.Scenes().Current();
    InputState& in = game_.Input();
    if (!screen || in.tapGuard.Swallows(in.time)) return Step();
    std::vector<Placed> placed;
    LayoutTree(screen->Root(), {0, 0, kCanvasW, kCanvasH}, placed);
    Widget* scroll = nullptr;
    Widget* target = HitTest(placed, p, &scroll);
    in.touch = {TouchPhase::Began, p.x, p.y};
    if (target && target->Clickable() && target->onPressDown) target->onPressDown();
    Step();
    if (game_.Scenes().Current() != screen) return;
    in.touch.phase = TouchPhase::Ended;
    // The release lands on what is under the finger now; the click needs the pressed widget there.
    LayoutTree(screen->Root(), {0, 0, kCanvasW, kCanvasH}, placed);
    Widget* over = HitTest(placed, p, &scroll);
    if (target && over == target) {
        if (target->onPressUp) target->onPressUp();
        if (target->Clickable()) in.tapGuard.Click(screen->Root(), *target, in.time);
    }
    Step();
}

bool ScriptDriver::DragScroll(Widget& view, float dx, float dy, std::string& error) {
    if (!view.ShownInTree()) return error = "'" + view.Path() + "' is hidden", false;
    Screen* screen = game_.Scenes().Current();
    std::vector<Placed> placed;
    const Vec2 centre = CentreOf(view);
    TouchState& t = game_.Input().touch;
    t = {TouchPhase::Began, centre.x, centre.y};
    Step();
    // The content follows the finger: a drag up (y up) moves it up, which
    // is a larger scroll; a drag left does the same for a sideways view.
    constexpr int kMoveFrames = 4;
    for (int i = 0; i < kMoveFrames; ++i) {
        if (game_.Scenes().Current() != screen) return true;
        t.x += dx / kMoveFrames;
        t.y += dy / kMoveFrames;
        t.phase = TouchPhase::Moved;
        view.scroll = std::max(0.f, view.scroll + (view.horizontalScroll ? -dx : dy) / kMoveFrames);
        LayoutTree(screen->Root(), {0, 0, kCanvasW, kCanvasH}, placed);  // keeps the scroll within the content
        Step();
    }
    if (game_.Scenes().Current() != screen) return true;
    t.phase = TouchPhase::Ended;
    Step();
    return true;
}

std::string ScriptDriver::Dump() {
    std::ostringstream o;
    Screen* s = game_.Scenes().Current();
    if (!s) return "";
    std::vector<Widget*> texts;
    CollectTexts(s->Root(), texts);
    for (Widget* w : texts) o << w->Path() << ": " << Escape(w->text) << "\n";
    return o.str();
}

bool ScriptDriver::Execute(const std::string& rawLine, std::string& error) {
    std::string rest = rawLine;
    std::string cmd = NextWord(rest);
    if (cmd.empty() || cmd[0] == '#') return true;
    auto need = [&](bool ok, const char* usage) {
        if (!ok) error = std::string("usage: ") + usage;
        return ok;
    };

    if (cmd == "tap" || cmd == "hold" || cmd == "drag") {
        std::string path = NextWord(rest);
        float seconds = 0, dx = 0, dy = 0;
        if (cmd == "tap" && !need(!path.empty() && rest.empty(), "tap PATH")) return false;
        if (cmd == "hold" &&
            !need(!path.empty() && ParseFloat(rest, seconds) && seconds >= 0 && seconds <= kMaxWait, "hold PATH SECONDS"))
            return false;
        if (cmd == "drag") {
            std::string sx = NextWord(rest), sy = NextWord(rest);
            if (!need(!path.empty() && ParseFloat(sx, dx) && ParseFloat(sy, dy) && rest.empty(), "drag PATH DX DY")) return false;
        }
        Widget* w = Locate(path);
        if (!w) return error = "no shown widget '" + path + "'", false;
        if (cmd == "drag" && w->kind == WidgetKind::ScrollView) return DragScroll(*w, dx, dy, error);
        return Press(*w, seconds, dx, dy, error);
    }
    if (cmd == "tap-at") {
        float x = 0, y = 0;
        std::string sx = NextWord(rest), sy = NextWord(rest);
        if (!need(ParseFloat(sx, x) && ParseFloat(sy, y) && rest.empty() && x >= 0 && x <= kCanvasW && y >= 0 && y <= kCanvasH,
                  "tap-at X Y (within 640 x 1136)"))
            return false;
        TapAt({x, y});
        return true;
    }
    if (cmd == "double-tap") {
        std::string path = NextWord(rest);
        if (!need(!path.empty() && rest.empty(), "double-tap PATH")) return false;
        Widget* w = Locate(path);
        if (!w) return error = "no shown widget '" + path + "'", false;
        if (!w->Clickable()) return error = "'" + w->Path() + "' is hidden or disabled", false;
        Screen* screen = game_.Scenes().Current();
        const Vec2 centre = CentreOf(*w);
        TapAt(centre);  // two frames: press, release
        Step();         // a third frame: the second tap comes 0.1 s after the first
        if (game_.Scenes().Current() == screen) TapAt(centre);
        return true;
    }
    if (cmd == "enter") {
        std::string path = NextWord(rest);
        if (!need(!path.empty() && rest.empty(), "enter PATH")) return false;
        Widget* w = Locate(path);
        if (!w) return error = "no shown widget '" + path + "'", false;
        if (!w->Clickable()) return error = "'" + w->Path() + "' is hidden or disabled", false;
        if (w->kind != WidgetKind::InputField) return error = "'" + w->Path() + "' is not an input field", false;
        if (auto submit = w->onSubmit) submit();
        Step();
        return true;
    }
    if (cmd == "type" || cmd == "slide" || cmd == "select") {
        std::string path = NextWord(rest);
        if (!need(!path.empty(), "type|slide|select PATH VALUE")) return false;
        Widget* w = Locate(path);
        if (!w) return error = "no shown widget '" + path + "'", false;
        if (!w->ShownInTree()) return error = "'" + path + "' is hidden", false;
        if (!w->interactable) return error = "'" + path + "' is disabled", false;
        if (cmd == "type") {
            if (w->kind != WidgetKind::InputField) return error = "'" + path + "' is not an input field", false;
            w->text = rest;
            if (w->onEdit) w->onEdit(rest);
            if (w->onEndEdit) w->onEndEdit(rest);
        } else if (cmd == "slide") {
            float v;
            if (!need(ParseFloat(rest, v), "slide PATH VALUE")) return false;
            if (w->kind != WidgetKind::Slider) return error = "'" + path + "' is not a slider", false;
            w->value = std::clamp(v, w->minValue, w->maxValue);
            if (w->onValueChanged) w->onValueChanged(w->value);
        } else {
            long long i = 0;
            if (!need(ParseInt(rest, i), "select PATH INDEX")) return false;
            if (w->kind != WidgetKind::Dropdown) return error = "'" + path + "' is not a drop-down", false;
            if (i < 0 || i >= static_cast<long long>(w->options.size()))
                return error = "'" + path + "' has no option " + rest, false;
            w->selected = static_cast<int>(i);
            if (w->onSelect) w->onSelect(w->selected);
        }
        Step();
        return true;
    }
    if (cmd == "back" || cmd == "pause" || cmd == "resume") {
        if (!need(rest.empty(), "back | pause | resume")) return false;
        if (cmd == "back") {
            game_.Input().backPressed = true;
            game_.Scenes().Back();
            game_.Input().backPressed = false;
        } else if (cmd == "pause") {
            game_.Scenes().Pause();
        } else {
            game_.Scenes().Resume();
        }
        Step();
        return true;
    }
    if (cmd == "wait") {
        float seconds;
        if (!need(ParseFloat(rest, seconds) && seconds >= 0 && seconds <= kMaxWait, "wait SECONDS")) return false;
        int frames = static_cast<int>(std::lround(seconds / Game::kFrame));
        for (int i = 0; i < frames && !quit_; ++i) {
            Step();
            if (game_.Ctx().device.QuitRequested()) quit_ = true;
        }
        return true;
    }
    if (cmd == "clock") {
        if (!need(rest.size() >= 2 && (rest[0] == '+' || rest[0] == '-'), "clock +N | -N (suffix s or h)")) return false;
        double unit = 60;
        std::string num = rest.substr(1);
        if (num.back() == 's') unit = 1, num.pop_back();
        else if (num.back() == 'h') unit = 3600, num.pop_back();
        else if (num.back() == 'm') num.pop_back();
        float n;
        if (!need(ParseFloat(num, n) && n >= 0, "clock +N | -N (suffix s or h)")) return false;
        const double seconds = (rest[0] == '-' ? -1.0 : 1.0) * n * unit;
        // The clock stays within the years 1 to 9999 that stored timestamps can hold.
        const double target = static_cast<double>(clock_.NowTicks()) + seconds * ticks::kPerSecond;
        if (target < 0 || target >= static_cast<double>(kLastTick))
            return error = "clock " + rest + " leaves the years 1 to 9999", false;
        clock_.AdvanceSeconds(seconds);
        return true;
    }
    if (cmd == "scene") {
        out_ << "scene: " << game_.Scenes().CurrentName() << "\n";
        return true;
    }
    if (cmd == "memory") {
        out_ << "memory: " << ProcessMemory::Now().Describe() << "\n";
        return true;
    }
    if (cmd == "dump") {
        out_ << Dump();
        return true;
    }
    if (cmd == "expect" || cmd == "expect-not") {
        if (!need(!rest.empty(), "expect TEXT")) return false;
        bool found = false;
        if (Screen* s = game_.Scenes().Current()) {
            std::vector<Widget*> texts;
            CollectTexts(s->Root(), texts);
            for (Widget* w : texts)
                if (w->text.find(rest) != std::string::npos || Escape(w->text).find(rest) != std::string::npos) found = true;
        }
        if (cmd == "expect" && !found) return error = "no shown text contains \"" + rest + "\"", false;
        if (cmd == "expect-not" && found) return error = "a shown text contains \"" + rest + "\"", false;
        return true;
    }
    if (cmd == "expect-scene") {
        if (!need(!rest.empty(), "expect-scene NAME")) return false;
        // A screen change already under way (the fade) is allowed to finish.
        for (int i = 0; i < 90 && game_.Scenes().CurrentName() != rest; ++i) Step();
        if (game_.Scenes().CurrentName() != rest)
            return error = "scene is " + game_.Scenes().CurrentName() + ", not " + rest, false;
        return true;
    }
    if (cmd == "screenshot") {
        if (!need(!rest.empty(), "screenshot FILE")) return false;
        if (!hooks_.screenshot) {
            err_ << "screenshot " << rest << ": refused, no renderer runs in headless mode "
                 << "(run with --script and without --headless, e.g. under SDL_VIDEODRIVER=offscreen)\n";
            return true;
        }
        return hooks_.screenshot(rest, error);
    }
    if (cmd == "save") {
        std::string key = NextWord(rest);
        if (!need(!key.empty() && !rest.empty(), "save KEY VALUE")) return false;
        SaveStore& store = game_.Ctx().save;
        long long i = 0;
        float f = 0;
        if (rest.front() == '[' && rest.back() == ']') {
            std::vector<std::int32_t> list;
            std::stringstream ss(rest.substr(1, rest.size() - 2));
            std::string item;
            while (std::getline(ss, item, ',')) {
                item = Trim(item);
                if (item.empty()) continue;
                if (!ParseInt(item, i) || i < INT32_MIN || i > INT32_MAX) return error = "bad list item " + item, false;
                list.push_back(static_cast<std::int32_t>(i));
            }
            store.SetIntList(key, list);
        } else if (ParseInt(rest, i)) {
            // A whole number is always an int32 value: a wider one would be saved as text.
            if (i < INT32_MIN || i > INT32_MAX) return error = rest + " does not fit an int32 value (quote it for text)", false;
            store.SetInt(key, static_cast<std::int32_t>(i));
        } else if (rest.find('.') != std::string::npos && ParseFloat(rest, f)) {
            store.SetFloat(key, f);
        } else {
            if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
            store.SetString(key, rest);
        }
        game_.Data().Load(game_.Data().language);
        return true;
    }
    if (cmd == "export" || cmd == "import") {
        if (!need(!rest.empty(), cmd == "export" ? "export NAME" : "import NAME")) return false;
        const auto& hook = cmd == "export" ? hooks_.exportSave : hooks_.importSave;
        if (!hook) return error = cmd + " needs a headless run with its save on disk", false;
        if (!hook(rest, error)) return false;
        if (cmd == "import") quit_ = true;  // the game starts again on the imported save
        return true;
    }
    if (cmd == "quit") {
        quit_ = true;
        return true;
    }
    error = "unknown command '" + cmd + "'";
    return false;
}

// Returns 0 when the script ends or quits, 1 when a line fails and 3 when the save cannot be used.
// The first failure stops the run.
int ScriptDriver::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (!quit_ && std::getline(script, line)) {
        // Blank lines and comments count too, so the number in a message is the line's place in
        // the script.
        ++number;
        std::string error;
        bool ok;
        // SaveFileError is caught ahead of the general handler to keep its own status 3; other
        // exceptions become an ordinary failure of the line.
        try {
            ok = Execute(line, error);
        } catch (const SaveFileError& e) {
            // A save that cannot be written ends the run as it ends the game.
            err_ << "line " << number << ": " << e.what() << "\n";
            return 3;
        } catch (const std::exception& e) {
            ok = false;
            error = std::string("the game failed: ") + e.what();
        }
        if (!ok) {
            err_ << "line " << number << ": " << error << "\n";
            return 1;
        }
        // Asked after each successful line, because a tap may have made the game itself request
        // the end.
        if (game_.Ctx().device.QuitRequested()) quit_ = true;
    }
    return 0;
}
