// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/Game.h"
#include "app/WindowPlace.h"
#include "platform/Audio.h"

// The desktop front end: window, renderer, input and sound over SDL2.
struct FrontEndOptions {
    bool offscreen = false;  // SDL's offscreen video driver: no display needed
    int width = 540;         // initial window size (portrait 9:16)
    int height = 960;
    std::string assetDir;  // folder of the pictures (sprite name + ".png")
    // "auto": the graphics card, and Mesa's software OpenGL (llvmpipe) held
    // to its cheapest thread count when that is what draws; "gl": OpenGL as
    // the driver sets it up; "software": SDL's own software renderer.
    std::string renderer = "auto";
    // The place the window had when the game last closed (a real window
    // opens there while it lies on a display, else fitted to the screen;
    // an offscreen one keeps width x height).
    std::optional<WindowRect> keptPlace;
};

class FrontEnd {
public:
    // nullptr and a readable `error` when SDL cannot start.
    static std::unique_ptr<FrontEnd> Create(const FrontEndOptions& options, std::string& error);
    virtual ~FrontEnd() = default;

    // SDL_mixer audio; a silent one when no audio device opens.
    virtual std::unique_ptr<Audio> CreateAudio() = 0;
    // Polls window events: mouse/touch into game.Input().touch, Escape and the
    // phone back key as game.Scenes().Back(), F11 and Alt+Enter as full
    // screen, F12 as a screenshot into the pictures folder, focus loss/regain as
    // Pause()/Resume(), text input into the focused input field. While the
    // window is in the background it waits here (no frames run, as on a
    // phone). False once the window was closed; the caller then runs the
    // pause path once, as for any other way of leaving. The window's place
    // goes into the preference store whenever the game is left.
    virtual bool PumpEvents(Game& game) = 0;
    // Draws the current screen's widget tree.
    virtual void Render(Game& game) = 0;
    // Renders the current frame into a PNG file.
    virtual bool SaveScreenshot(Game& game, const std::string& path, std::string& error) = 0;
    // Sleeps to hold 30 frames per second.
    virtual void WaitForNextFrame() = 0;
    // True while the game is paused in the background (a page's frames go
    // on there without it: a page cannot wait).
    virtual bool InBackground() const = 0;
};
