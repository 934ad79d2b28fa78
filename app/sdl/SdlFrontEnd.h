// SPDX-License-Identifier: MIT
#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/sdl/CanvasView.h"
#include "app/sdl/FontLibrary.h"
#include "app/sdl/FrameLayer.h"
#include "app/sdl/FrameSignature.h"
#include "app/sdl/FrontEnd.h"
#include "app/sdl/InputRouter.h"
#include "app/sdl/InteractionState.h"
#include "app/sdl/PanelPainter.h"
#include "app/sdl/ScrollRowCache.h"
#include "app/sdl/SpriteStore.h"
#include "app/sdl/TextCache.h"
#include "app/sdl/TtfTextMeasure.h"
#include "app/sdl/WidgetPainter.h"

// The desktop window over SDL2: a portrait window letterboxed onto the
// canvas, drawn at the output's full pixel density, 30 frames a second.
// A frame is drawn only when what it shows changed (see FrameSignature), and
// then only from the first widget that changed (see FrameLayer).
class SdlFrontEnd final : public FrontEnd {
public:
    SdlFrontEnd(SDL_Window* window, SDL_Renderer* renderer, const std::string& spriteDir, bool offscreen);
    ~SdlFrontEnd() override;

    std::unique_ptr<Audio> CreateAudio() override;
    bool PumpEvents(Game& game) override;
    void Render(Game& game) override;
    bool SaveScreenshot(Game& game, const std::string& path, std::string& error) override;
    void WaitForNextFrame() override;
    bool InBackground() const override { return background_; }

    // Draws and presents whether or not anything changed.
    void DrawAndPresent(Game& game);
    // Draws the frame as Render would (`exact`: as a screenshot does) and
    // reads its canvas back as ARGB pixels, row by row; then presents it.
    bool CaptureFrame(Game& game, bool exact, std::vector<Uint32>& argb, int& w, int& h);
    // Frames drawn and presented so far (screenshots included).
    std::uint64_t FramesDrawn() const { return framesDrawn_; }
    // Widgets painted into the window by the last drawn frame (a cached
    // layer standing for the rest).
    std::size_t WidgetsPaintedLastFrame() const { return paintedLastFrame_; }
    // Widgets skipped by the last drawn frame as wholly hidden under opaque ones.
    std::size_t WidgetsCoveredLastFrame() const { return coveredLastFrame_; }
    // The cached layers below and above the widgets a frame changes.
    FrameLayer& Layer() { return bottom_; }
    FrameLayer& TopLayer() { return top_; }
    // The pictures of scroll lists' rows.
    ScrollRowCache& Rows() { return rows_; }
    WidgetPainter& Painter() { return painter_; }
    FontLibrary& Fonts() { return fonts_; }
    TextCache& Texts() { return texts_; }
    SpriteStore& Sprites() { return sprites_; }

private:
    // Lays the current screen out and computes its signature.
    void Prepare(Game& game);
    // Paints the prepared frame into the back buffer; `exact` (screenshots)
    // lays no top layer over, so its pixels are those of a whole painting.
    void Draw(bool exact);
    void Present();
    // Fills areas_ with where widgets [begin, end) paint, merged into bands.
    const std::vector<SDL_Rect>& PaintedAreas(std::size_t begin, std::size_t end);
    void ClearCanvas();
    // Moves every scroll list's content to the nearest whole pixel, so a
    // scrolled row keeps its picture.
    void SnapScrolls();
    void FitView();
    // Writes the window's place into the preference store and saves it.
    void KeepPlace(Game& game);
    // F11, Alt+Enter and F12; true when the key was one of them.
    bool HandleWindowKey(const SDL_Event& e, Game& game);
    void EnterBackground(Game& game);
    void LeaveBackground(Game& game);
    // Waits while the window is in the background; false if it was closed.
    bool WaitInBackground(Game& game);

    // Declared first so it goes last: SDL, its add-ons, the window and the
    // renderer outlive every texture and font below.
    struct Session {
        SDL_Window* window;
        SDL_Renderer* renderer;
        ~Session();
    } session_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    TextCache texts_;
    TtfTextMeasure measure_{texts_, fonts_};  // screens size rows by it while this front end lives
    SpriteStore sprites_;
    PanelPainter panels_;
    WidgetPainter painter_;
    InteractionState ui_;
    InputRouter input_;
    CanvasView view_;
    std::vector<Placed> placed_;
    FrameSignature signature_;
    FrameLayer bottom_, top_;
    ScrollRowCache rows_;
    std::vector<SDL_Rect> areas_;             // kept between frames: no allocation per frame
    std::vector<std::uint64_t> drawnHashes_;  // the last drawn frame's widgets
    std::uint64_t drawnWhole_ = 0;
    bool redraw_ = true;  // the window needs a frame whatever the signature says
    std::uint64_t framesDrawn_ = 0;
    std::size_t paintedLastFrame_ = 0;
    std::size_t coveredLastFrame_ = 0;
    bool releasePending_ = false;
    std::uint64_t spriteMark_ = 0, textMark_ = 0;
    bool offscreen_ = false;
    void (*finishFrame_)() = nullptr;  // glFinish, offscreen only
    bool closed_ = false;
    bool background_ = false;
    std::optional<WindowRect> place_;  // as the player last left it
    Uint64 nextFrame_ = 0;
};
