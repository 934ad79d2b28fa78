// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "platform/Task.h"
#include "platform/Widget.h"

// One screen of the game: its widget tree, its sequences and its handlers.
// The scene manager opens it, steps it every frame and closes it when the
// next scene loads; everything it owns dies with it.
class Screen {
public:
    explicit Screen(std::string sceneName) : sceneName_(std::move(sceneName)), root_("Canvas", WidgetKind::Panel) {
        root_.look = Look::Plain;
        root_.color = colors::Clear;
    }
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    virtual void Open() = 0;                     // build the layout, read state and timers
    virtual void Update(float dt) { (void)dt; }  // per-frame work (after sequences)
    virtual void Close() {}                      // write preference keys, save the store
    virtual void Pause() {}                      // the app goes to the background
    virtual void Resume() {}                     // ... and comes back
    virtual void Back() {}                       // the back key

    const std::string& SceneName() const { return sceneName_; }
    Widget& Root() { return root_; }
    Scheduler& Sequences() { return sequences_; }

private:
    std::string sceneName_;
    Widget root_;
    Scheduler sequences_;  // declared after root_: sequences die before the widgets they touch
};
