// SPDX-License-Identifier: MIT
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestGame.h"

// A shop screen on in-memory stores with a fake clock: the state is loaded
// first so a test sets it up before the screen opens.
struct ShopScreen : TestGame {
    explicit ShopScreen(const std::string& language = "English") : TestGame(language) {
        Data().Load(language);
        Data().eventName = "";
    }
    template <class C>
    C& Screen() {
        return dynamic_cast<C&>(Current());
    }
    // Lets a screen change (the fade) finish.
    void Settle() { Frames(40); }
    std::string Scene() { return game.Scenes().CurrentName(); }
    int Sounds(const std::string& name) {
        int n = 0;
        for (const std::string& e : Audio().log) n += e == "sound:" + name;
        return n;
    }
    int Logged(const std::string& entry) {
        int n = 0;
        for (const std::string& e : Audio().log) n += e == entry;
        return n;
    }
};
