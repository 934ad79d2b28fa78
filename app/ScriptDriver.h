// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <iosfwd>
#include <string>

#include "app/Game.h"
#include "platform/Clock.h"

// Drives the game from a script, one command per line ('#' starts a comment).
// The command language is a contract that tools and tests rely on: commands
// may be added, never changed or removed.
//
//   tap PATH                 press and release a button (or a node with touch relays)
//   tap-at X Y               a finger's tap at a canvas point (y up): it lands on
//                            whatever is on top there, as on the desktop
//   double-tap PATH          two finger taps 0.1 s apart on the centre of PATH
//   hold PATH SECONDS        press, let that much frame time pass, release
//   drag PATH DX DY          press, move the touch by DX, DY canvas units (y up), release;
//                            on a scroll view the content follows (drag up to read on)
//   type PATH TEXT           set an input field's text (rest of the line, UTF-8)
//   enter PATH               the Enter key in input field PATH (confirms, like its OK button)
//   slide PATH VALUE         move a slider
//   select PATH INDEX        choose a drop-down option
//   back | pause | resume    the back key; the app to the background and back
//   wait SECONDS             frames of 1/30 s for that long (waits and holds: at most 86400 s)
//   clock +N | -N            move the wall clock by N minutes (suffix s: seconds, h: hours),
//                            within the years 1 to 9999
//   scene                    print "scene: NAME"
//   dump                     print every shown text as "PATH: text"
//   expect TEXT              fail unless some shown text contains TEXT
//   expect-not TEXT          fail if some shown text contains TEXT
//   expect-scene NAME        fail unless the scene is NAME (a screen change under way may finish first)
//   screenshot FILE          write a PNG of the current frame (where a renderer runs)
//   save KEY VALUE           write the save store (VALUE: 12, 1.5, [1,2], or text), then reload the state;
//                            whole numbers must fit int32, "quoted" values are always text
//   quit                     stop here
//
// PATH is a widget name (the first shown widget of that name, depth-first) or
// a path "Node/Child" whose first segment may sit anywhere.
class ScriptDriver {
public:
    struct Hooks {
        std::function<void()> afterFrame;                                             // draw, pump events
        std::function<bool(const std::string& file, std::string& error)> screenshot;  // empty: headless
        // `export NAME`, `import NAME`: the save carried in a file; after an
        // import, Run returns and the caller starts the game again on it.
        std::function<bool(const std::string& name, std::string& error)> exportSave;
        std::function<bool(const std::string& name, std::string& error)> importSave;
    };
    // `clock` is moved with frame time and by the clock command.
    ScriptDriver(Game& game, FakeClock& clock, std::ostream& out, std::ostream& err, Hooks hooks = {});

    // Runs every line; 0 when all succeeded, else prints "line N: what failed"
    // and returns 1, or 3 when a save file could not be used or written.
    int Run(std::istream& script);
    // One command; false with `error` set when it failed.
    bool Execute(const std::string& line, std::string& error);
    bool Quit() const { return quit_; }
    // One frame of 1/30 s.
    void Step();

private:
    Widget* Locate(const std::string& path);
    // The centre of the widget where the current screen lays it out (the canvas's centre if it is not laid out).
    Vec2 CentreOf(const Widget& w);
    bool Press(Widget& w, float seconds, float dx, float dy, std::string& error);
    // A tap at a canvas point that lands on what a finger would hit there.
    void TapAt(Vec2 p);
    // A drag on a scroll view scrolls it, as a finger would.
    bool DragScroll(Widget& view, float dx, float dy, std::string& error);
    std::string Dump();
    Game& game_;
    FakeClock& clock_;
    std::ostream& out_;
    std::ostream& err_;
    Hooks hooks_;
    bool quit_ = false;
};
