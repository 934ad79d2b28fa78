#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "app/sdl/CanvasView.h"
#include "app/sdl/FontLibrary.h"
#include "app/sdl/FrontEnd.h"
#include "app/sdl/InputRouter.h"
#include "app/sdl/InteractionState.h"
#include "app/sdl/PanelPainter.h"
#include "app/sdl/SpriteStore.h"
#include "app/sdl/TextCache.h"
#include "app/sdl/WidgetPainter.h"

// The desktop window over SDL2: a portrait window letterboxed onto the
// canvas, drawn at the output's full pixel density, 30 frames a second.
class SdlFrontEnd final : public FrontEnd {
public:
    SdlFrontEnd(SDL_Window* window, SDL_Renderer* renderer, const std::string& spriteDir, bool offscreen);
    ~SdlFrontEnd() override;

    std::unique_ptr<Audio> CreateAudio() override;
    bool PumpEvents(Game& game) override;
    void Render(Game& game) override;
    bool SaveScreenshot(Game& game, const std::string& path, std::string& error) override;
    void WaitForNextFrame() override;

    // Draws and presents even offscreen, where Render skips the work nobody
    // sees (benchmarks measure this).
    void DrawAndPresent(Game& game);
    FontLibrary& Fonts() { return fonts_; }
    TextCache& Texts() { return texts_; }
    SpriteStore& Sprites() { return sprites_; }

private:
    void Draw(Game& game);
    void FitView();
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
    SpriteStore sprites_;
    PanelPainter panels_;
    WidgetPainter painter_;
    InteractionState ui_;
    InputRouter input_;
    CanvasView view_;
    std::vector<Placed> placed_;
    bool offscreen_ = false;
    bool closed_ = false;
    bool background_ = false;
    Uint64 nextFrame_ = 0;
};
