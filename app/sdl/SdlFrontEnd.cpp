// SPDX-License-Identifier: MIT
#include "app/sdl/SdlFrontEnd.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/sdl/SdlAudio.h"
#include "app/sdl/SdlWindow.h"

namespace {

const SDL_Color kLetterbox{20, 12, 8, 255};
const SDL_Color kCanvasBack{58, 38, 24, 255};

// An installed game keeps its pictures in the data folder beside its own
// (bin/../share/pigtail); run from a build folder it finds the source tree's
// through the build folder's assets link. A configured folder (the tests')
// comes first.
std::string AssetDirectory(const std::string& configured) {
    if (!configured.empty()) return configured;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
#ifdef PIGTAIL_ASSETS_FROM_BIN
    std::filesystem::path installed = (exe.parent_path() / PIGTAIL_ASSETS_FROM_BIN).lexically_normal();
    if (std::filesystem::is_directory(installed / "generated", ec)) return installed.string();
#endif
    return (exe.parent_path() / "assets").string();
}

// Pictures live in DIR/generated when the art script has run there.
std::string SpriteDirectory(const std::string& assetDir) {
    std::error_code ec;
    std::filesystem::path generated = std::filesystem::path(assetDir) / "generated";
    if (std::filesystem::is_directory(generated, ec)) return generated.string();
    return assetDir;
}

bool SafeOutputPath(const std::string& path) {
    if (path.empty() || path.size() > 4096 || path.find('\0') != std::string::npos) return false;
    std::filesystem::path p(path);
    return p.has_filename() && p.extension() == ".png";
}

}  // namespace

std::unique_ptr<FrontEnd> FrontEnd::Create(const FrontEndOptions& options, std::string& error) {
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Mesa's software OpenGL (llvmpipe, what a machine without a GPU driver
    // draws with) spreads each frame over every core, and waking them costs
    // more than the game's few changed pixels: one thread is its cheapest
    // (see the README's frame table). A GPU's driver never reads the
    // variable, and a player's own setting stays.
    if (options.renderer == "auto") ::setenv("LP_NUM_THREADS", "1", 0);
    if (options.renderer == "software") SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The mouse drives the single touch itself; no synthetic duplicates.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back on a driver that shows nothing: the
    // game would run unseen forever. Those drivers only when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string driverName = driver ? driver : "";
    if (!options.offscreen && (driverName == "offscreen" || driverName == "dummy" || driverName == "evdev")) {
        error = "no display (DISPLAY and WAYLAND_DISPLAY name none that can be reached)";
        SDL_Quit();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = TTF_GetError();
        SDL_Quit();
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    WindowRect place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), options.width,
                     options.height};
    if (!options.offscreen) place = sdl_window::ChoosePlace(options.keptPlace);
    SDL_Window* window = SDL_CreateWindow("Pig's Tail Guild", place.x, place.y, place.w, place.h, flags);
    if (!window) {
        error = SDL_GetError();
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 270, 480);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, options.renderer == "software" ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
        return nullptr;
    }
    SDL_StopTextInput();  // on only while an input field has the focus
    const std::string spriteDir = SpriteDirectory(AssetDirectory(options.assetDir));
    sdl_window::SetIcon(window, spriteDir);
    auto front = std::make_unique<SdlFrontEnd>(window, renderer, spriteDir, options.offscreen);
    if (!front->Fonts().Ready(error)) return nullptr;
    return front;
}

SdlFrontEnd::SdlFrontEnd(SDL_Window* window, SDL_Renderer* renderer, const std::string& spriteDir, bool offscreen)
    : session_{window, renderer},
      window_(window),
      renderer_(renderer),
      texts_(renderer, fonts_),
      sprites_(renderer, spriteDir),
      panels_(renderer),
      painter_(renderer, texts_, sprites_, panels_),
      input_(ui_),
      bottom_(renderer, FrameLayer::Place::Bottom),
      top_(renderer, FrameLayer::Place::Top),
      rows_(renderer, painter_),
      offscreen_(offscreen) {
    SDL_RendererInfo info{};
    if (offscreen_ && SDL_GetRendererInfo(renderer_, &info) == 0 && std::string(info.name).rfind("opengl", 0) == 0)
        finishFrame_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    FitView();
    areas_.reserve(32);
    SetTextMeasure(&measure_);
    if (!offscreen_) place_ = sdl_window::CurrentPlace(window_);
}

SdlFrontEnd::~SdlFrontEnd() {
    if (CurrentTextMeasure() == &measure_) SetTextMeasure(nullptr);
}

SdlFrontEnd::Session::~Session() {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    TTF_Quit();
    // The audio, if it outlives us, still owns the mixer; SDL itself quits
    // last, once a closing audio device has closed (the window is gone by then).
    SdlAudio::WaitForClose();
    if (!SdlAudio::Active()) SDL_Quit();
}

std::unique_ptr<Audio> SdlFrontEnd::CreateAudio() { return std::make_unique<SdlAudio>(); }

void SdlFrontEnd::KeepPlace(Game& game) {
    if (offscreen_ || !place_ || !game.Svc().prefs) return;
    window_place::Store(*game.Svc().prefs, *place_);
    game.Svc().prefs->Save();
}

bool SdlFrontEnd::HandleWindowKey(const SDL_Event& e, Game& game) {
    if (sdl_window::IsFullScreenKey(e)) {
        sdl_window::ToggleFullScreen(window_);
        redraw_ = true;
        return true;
    }
    if (!sdl_window::IsScreenshotKey(e)) return false;
    std::string error;
    const std::string path = sdl_window::NextScreenshotPath(error);
    if (!path.empty() && SaveScreenshot(game, path, error)) std::printf("pigtail: screenshot saved as %s\n", path.c_str());
    else std::fprintf(stderr, "pigtail: no screenshot: %s\n", error.c_str());
    return true;
}

void SdlFrontEnd::EnterBackground(Game& game) {
    if (background_) return;
    background_ = true;
    KeepPlace(game);
    input_.CancelPress(game);
    if (SdlAudio* a = SdlAudio::Active()) a->Suspend();
    game.Scenes().Pause();
}

void SdlFrontEnd::LeaveBackground(Game& game) {
    if (!background_) return;
    background_ = false;
    if (SdlAudio* a = SdlAudio::Active()) a->Wake();
    game.Scenes().Resume();
    nextFrame_ = 0;  // no catching up on the time away
    redraw_ = true;  // the window may show anything after its time away
}

bool SdlFrontEnd::WaitInBackground(Game& game) {
    while (background_ && !closed_) {
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 200)) continue;
        if (e.type == SDL_QUIT) closed_ = true;
        if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN || e.type == SDL_KEYDOWN) {
            // Input reaching the window means it is in front, whatever the
            // window manager said; the event still counts.
            LeaveBackground(game);
            SDL_PushEvent(&e);
            break;
        }
        if (e.type != SDL_WINDOWEVENT) continue;
        switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: LeaveBackground(game); break;
            case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                redraw_ = true;
                Render(game);
                break;
            default: break;
        }
    }
    return !closed_;
}

bool SdlFrontEnd::PumpEvents(Game& game) {
    if (closed_) return false;
    FitView();
    input_.BeginFrame(game);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            closed_ = true;
            continue;
        }
#ifdef __EMSCRIPTEN__
        // A page cannot wait for events: while it is in the background its
        // frames run without the game, and a touch brings it back.
        if (background_ && (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN || e.type == SDL_KEYDOWN))
            LeaveBackground(game);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_HIDDEN) EnterBackground(game);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SHOWN) LeaveBackground(game);
#endif
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                if (std::optional<WindowRect> now = sdl_window::CurrentPlace(window_)) place_ = now;
            }
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) EnterBackground(game);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) LeaveBackground(game);
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                     e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
                redraw_ = true;
            continue;
        }
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            bottom_.Drop();
            top_.Drop();
            rows_.Drop();
            redraw_ = true;
            continue;
        }
        if (HandleWindowKey(e, game)) continue;
        input_.Handle(e, game, view_);
    }
#ifndef __EMSCRIPTEN__
    if (background_ && !closed_) WaitInBackground(game);
#endif
    if (closed_) KeepPlace(game);
    return !closed_;
}

void SdlFrontEnd::FitView() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_GetWindowSize(window_, &pw, &ph);
    view_.Fit(w, h);
    view_.pixelsPerPoint = pw > 0 ? static_cast<float>(w) / pw : 1.f;
}

void SdlFrontEnd::Prepare(Game& game) {
    FitView();
    Screen* screen = game.Scenes().Current();
    if (screen != ui_.screen) {
        ui_.Forget();
        ui_.screen = screen;
        // The pictures and texts of the screen that closed go once the new
        // one has drawn its first frame without them.
        releasePending_ = true;
        spriteMark_ = sprites_.Frame();
        textMark_ = texts_.Frame();
    }
    if (screen) LayoutTree(screen->Root(), {0, 0, CanvasView::kWidth, CanvasView::kHeight}, placed_);
    else placed_.clear();
    SnapScrolls();
    signature_.Compute(placed_, ui_, view_, screen);
}

void SdlFrontEnd::SnapScrolls() {
    const float scale = view_.scale;
    for (std::size_t k = 0; k + 1 < placed_.size(); ++k) {
        const Widget& scroll = *placed_[k].widget;
        if (scroll.kind != WidgetKind::ScrollView || scroll.children.empty()) continue;
        const Widget* content = scroll.children.front().get();
        if (placed_[k + 1].widget != content) continue;
        // The layout moved the content by the (clamped) scroll; by a whole
        // number of pixels instead, the rows' pixels repeat as they move.
        const float snapped = std::round(scroll.scroll * scale) / scale;
        const float delta = scroll.horizontalScroll ? scroll.scroll - snapped : snapped - scroll.scroll;
        if (delta == 0) continue;
        for (std::size_t j = k + 1; j < placed_.size(); ++j) {
            const Widget* w = placed_[j].widget;
            bool inside = w == content;
            for (const Widget* p = w->parent; p && !inside; p = p->parent) inside = p == content;
            if (!inside) break;
            (scroll.horizontalScroll ? placed_[j].rect.x : placed_[j].rect.y) += delta;
        }
    }
}

void SdlFrontEnd::ClearCanvas() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect canvas = view_.CanvasPixels();
    SDL_SetRenderDrawColor(renderer_, kCanvasBack.r, kCanvasBack.g, kCanvasBack.b, 255);
    SDL_RenderFillRect(renderer_, &canvas);
}

namespace {
// Laying a window-sized top layer over costs about what painting a dozen
// widgets does with the software rasteriser; below that it is not kept.
constexpr std::size_t kMinTopLayer = 12;

std::size_t CommonSuffix(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
    std::size_t n = std::min(a.size(), b.size()), i = 0;
    while (i < n && a[a.size() - 1 - i] == b[b.size() - 1 - i]) ++i;
    return i;
}
}  // namespace

const std::vector<SDL_Rect>& SdlFrontEnd::PaintedAreas(std::size_t begin, std::size_t end) {
    // Every widget's painted bounds in pixels, overlapping ones merged: a few
    // bands (the status bar, the bottom bar) instead of the whole window.
    std::vector<SDL_Rect>& areas = areas_;
    areas.clear();
    for (std::size_t i = begin; i < end; ++i) {
        const Placed& p = placed_[i];
        if (!InsideClip(p)) continue;
        Rect bounds;
        if (!painter_.PaintedBounds(p, bounds)) bounds = p.clip;
        if (bounds.w <= 0 || bounds.h <= 0) continue;
        SDL_Rect r = view_.ToPixelRect(bounds);
        r = {r.x - 2, r.y - 2, r.w + 4, r.h + 4};
        areas.push_back(r);
        // Fold every area the new one touches into it, until none touches.
        for (bool merged = true; merged;) {
            merged = false;
            SDL_Rect& last = areas.back();
            for (std::size_t j = 0; j + 1 < areas.size(); ++j) {
                if (!SDL_HasIntersection(&areas[j], &last)) continue;
                SDL_UnionRect(&areas[j], &last, &last);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
    return areas;
}

void SdlFrontEnd::Draw(bool exact) {
    const std::vector<std::uint64_t>& hashes = signature_.widgets;
    const std::size_t n = placed_.size();
    const int w = view_.outputW, h = view_.outputH;
    painter_.Begin(view_, ui_);
    coveredLastFrame_ = 0;
    // The bottom layer stands for the leading widgets no frame has changed
    // since it was painted. When this frame shares more with the last drawn
    // one, that larger part becomes the layer, on the bet that the next
    // frame changes the same place again (a list scrolling, a fade).
    // Rows of scroll lists come from their pictures, except in screenshots,
    // which stay exact to the last bit.
    rows_.Prepare(placed_, view_, ui_, ui_.screen);
    const bool rowPictures = !exact && rows_.Enabled();
    std::size_t fromLayer = bottom_.Covers(hashes, w, h);
    std::size_t shared = signature_.CommonPrefix(drawnHashes_);
    if (rowPictures) shared = rows_.RowStartBefore(shared);
    if (shared > fromLayer && bottom_.BeginPainting(w, h)) {
        ClearCanvas();
        painter_.PaintRange(placed_, 0, shared);
        coveredLastFrame_ += painter_.CoveredLastRange();
        bottom_.EndPainting(hashes, 0, shared);
        fromLayer = shared;
    }
    // The same from the other end for the trailing widgets (status and
    // bottom bars over a walking figure); not for screenshots, which stay
    // exact to the last bit.
    std::size_t toLayer = n;
    if (!exact) {
        std::size_t kept = top_.Covers(hashes, w, h);
        if (kept > 0 && n - kept >= fromLayer) {
            toLayer = n - kept;
        } else {
            std::size_t tail = std::min(CommonSuffix(hashes, drawnHashes_), n - fromLayer);
            if (rowPictures) tail = n - std::min(n, rows_.RowEndAfter(n - tail));
            if (tail >= kMinTopLayer && top_.BeginPainting(w, h)) {
                painter_.PaintRange(placed_, n - tail, n);
                coveredLastFrame_ += painter_.CoveredLastRange();
                top_.EndPainting(hashes, n - tail, n, PaintedAreas(n - tail, n));
                toLayer = n - tail;
            }
        }
    }
    if (fromLayer > 0) bottom_.Draw();
    else ClearCanvas();
    if (rowPictures) painter_.SetRowStandIn(&rows_);
    painter_.PaintRange(placed_, fromLayer, toLayer);
    painter_.SetRowStandIn(nullptr);
    if (fromLayer < toLayer) coveredLastFrame_ += painter_.CoveredLastRange();
    if (toLayer < n) top_.Draw();
    painter_.PaintOverlays(placed_);
    paintedLastFrame_ = toLayer - fromLayer;
    if (releasePending_) {
        sprites_.ReleaseUnusedSince(spriteMark_);
        texts_.ReleaseUnusedSince(textMark_);
        releasePending_ = false;
    }
    sprites_.EndFrame();
    texts_.EndFrame();
    // Room to grow kept ahead, so a screen adding widgets now and then does
    // not reallocate the copy each time it has one more.
    if (drawnHashes_.capacity() < hashes.size()) drawnHashes_.reserve(hashes.size() * 2);
    drawnHashes_.assign(hashes.begin(), hashes.end());
    drawnWhole_ = signature_.whole;
    redraw_ = false;
    if (ui_.focusedInput) {
        for (const Placed& p : placed_)
            if (p.widget == ui_.focusedInput) {
                // Tell the IME where the field is so its window opens beside it (window points).
                SDL_Rect r = view_.ToPixelRect(p.rect);
                float k = 1.f / view_.pixelsPerPoint;
                SDL_Rect pts{static_cast<int>(r.x * k), static_cast<int>(r.y * k), static_cast<int>(r.w * k),
                             static_cast<int>(r.h * k)};
                SDL_SetTextInputRect(&pts);
            }
    }
}

void SdlFrontEnd::Present() {
    SDL_RenderPresent(renderer_);
    // SDL's offscreen window is a pbuffer, whose swap does not flush: the
    // software rasteriser would keep every frame's work queued, about 1.7 MB
    // a frame. Finishing the frame here keeps it where a window's swap does.
    if (finishFrame_) finishFrame_();
    ++framesDrawn_;
}

void SdlFrontEnd::Render(Game& game) {
    Prepare(game);
    // Nothing visible changed: the window keeps showing the last frame.
    if (!redraw_ && framesDrawn_ > 0 && signature_.whole == drawnWhole_) return;
    Draw(false);
    Present();
}

void SdlFrontEnd::DrawAndPresent(Game& game) {
    Prepare(game);
    Draw(false);
    Present();
}

bool SdlFrontEnd::CaptureFrame(Game& game, bool exact, std::vector<Uint32>& argb, int& w, int& h) {
    Prepare(game);
    Draw(exact);
    SDL_Rect canvas = view_.CanvasPixels();
    w = canvas.w;
    h = canvas.h;
    argb.assign(static_cast<std::size_t>(w) * h, 0);
    bool ok = SDL_RenderReadPixels(renderer_, &canvas, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) == 0;
    Present();
    return ok;
}

bool SdlFrontEnd::SaveScreenshot(Game& game, const std::string& path, std::string& error) {
    if (!SafeOutputPath(path)) {
        error = "the screenshot file must be a .png path";
        return false;
    }
    Prepare(game);
    Draw(true);
    SDL_Rect canvas = view_.CanvasPixels();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, canvas.w, canvas.h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot && SDL_RenderReadPixels(renderer_, &canvas, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) error = SDL_GetError();
    if (shot) SDL_FreeSurface(shot);
    Present();
    return ok;
}

void SdlFrontEnd::WaitForNextFrame() {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 frame = freq / 30;
    Uint64 now = SDL_GetPerformanceCounter();
    if (nextFrame_ == 0 || now > nextFrame_ + frame) nextFrame_ = now;  // fell behind: do not rush to catch up
    nextFrame_ += frame;
    while (true) {
        now = SDL_GetPerformanceCounter();
        if (now >= nextFrame_) break;
        Uint64 ms = (nextFrame_ - now) * 1000 / freq;
        SDL_Delay(ms > 1 ? static_cast<Uint32>(ms - 1) : 0);
        if (ms <= 1) break;
    }
}
