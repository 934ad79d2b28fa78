// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Widget.h"
#include "state/DataStorage.h"

// The story's widgets, built once and handed to the controller as handles:
// the view of the guild hall with the figures of the two scenes, the two
// speakers over the text window, the text window, the name entry and the
// fade over everything. The controller binds the buttons and plays the
// script through them.
namespace EventLayout {

inline constexpr const char* kPlayerPortrait = "Member/chara00";
inline constexpr const char* kBrunoPortrait = "Member/chara17";
// The fades in and out of the story, from and to this colour.
inline const Color kFadeColor = Color::Rgb255(20, 20, 20);

// The hall behind the story; event1 is the opening (Bruno and the
// newcomer), event2 every later scene (the maid and the master).
struct HomeView {
    Widget& view;
    Widget& opening;   // event1
    Widget& bruno;     // anime07
    Widget& newcomer;  // anime01
    Widget& later;     // event2
};

// One speaker: CharaL or CharaR with its picture.
struct Speaker {
    Widget& panel;
    Widget& image;
};

struct Speakers {
    Widget& panel;  // CharaPanel; the speaker in front is its last child
    Speaker left;
    Speaker right;
};

struct TextWindow {
    Widget& window;  // the whole window is the button
    Widget& text;
    Widget& nextMark;
};

struct NameEntry {
    Widget& shade;
    Widget& field;
    Widget& error;
    Widget& ok;
};

struct Widgets {
    HomeView home;
    Speakers speakers;
    TextWindow text;
    NameEntry name;
    Widget& fade;
};

// Everything of the story on `root`, in drawing order; the hall shows the
// opening's figures when `opening`.
Widgets Build(Widget& root, const DataStorage& data, bool opening);

}  // namespace EventLayout
