/*
 * Runs the engine's frames in an SDL window: each pass of the loop drains SDL's events into the
 * pause state and the input queue, runs one engine frame, then sleeps until the pacer's next
 * start. Drawing happens inside that frame, through a render-phase hook added when the window
 * opens. The hook hands back how long the present took, which tells the loop whether the display
 * already made it wait. Opening must succeed before running, since the event handlers use the
 * window and renderer unchecked.
 */
#include "engine/Sdl/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Input/InputSystem.h"
#include "engine/Render/Screen.h"
#include "engine/Sdl/FramePacer.h"
#include "engine/Sdl/FrameRenderer.h"
#include "engine/Sdl/ImageFile.h"
#include "engine/Sdl/SdlKeys.h"
#include "engine/Services/UrlService.h"

namespace engine::sdl {

namespace {

// Engine hooks can't be removed, so they reach the window through this slot, which the window empties when it
// closes.
using WindowSlot = std::shared_ptr<GameWindow*>;

// The touches now down, by SDL's finger id, with the pointer number each was given; shared by the
// whole process.
std::map<SDL_FingerID, int>& FingerIds() {
    static std::map<SDL_FingerID, int> ids;
    return ids;
}

// Without a GPU a software renderer's frame would reach the window through SDL's OpenGL texture framebuffer, that
// is a software GL stack costing more time and memory than the drawing itself. Drivers known to have a plain
// window surface present through it instead.
void PreferPlainWindowSurface() {
    // Null until the video subsystem has started, so this runs after that and before the window
    // and renderer are made.
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if (name == "x11" || name == "offscreen") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

constexpr double kDefaultRate = 60;
// A present that took this share of a frame waited for the display: renderers claim vsync whether or not they
// wait (SDL's software renderer always does), so the loop looks at what the present did.
constexpr double kDisplayWaitShare = 0.25;

// A steady clock, so a change of the system time can't make a frame's length jump or turn
// negative.
double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes a time on the scale of Seconds(); one already past returns at once.
void SleepUntil(double seconds) {
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds))));
}

// A new finger gets one more than the highest number in use, leaving 0 to the mouse: with 1 and 2
// down, lifting 1 and touching again gives 3. Once all are lifted, numbering starts at 1 again.
int FingerPointer(SDL_FingerID finger) {
    auto& ids = FingerIds();
    if (auto it = ids.find(finger); it != ids.end()) return it->second;
    int next = 1;
    for (auto& [f, id] : ids) next = std::max(next, id + 1);
    return ids[finger] = next;
}

}  // namespace

GameWindow::GameWindow(Engine& engine) : _engine(engine) {}

GameWindow::~GameWindow() {
    if (_slot) *_slot = nullptr;
    // The frame renderer's textures belong to the SDL renderer, so it goes first; left to the
    // member's own destruction, it would go after the renderer.
    _frames.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_sdlStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // SDL frees the rest of its state only in SDL_Quit; no one else uses SDL once every subsystem is down.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
}

// Each failure returns with what was made so far still in the members, for the destructor to free.
// The render hook is added last, so a failed opening leaves none in the engine.
bool GameWindow::Open(const WindowSettings& settings) {
    _settings = settings;
    // Without these two hints SDL also reports a touch as a mouse press or the reverse, and one
    // press would arrive as two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    _sdlStarted = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!_sdlStarted) {
        Log::Error(std::string("Can't start the window system: ") + SDL_GetError());
        return false;
    }
    PreferPlainWindowSurface();
    Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (!_window) {
        Log::Error(std::string("Can't open the window: ") + SDL_GetError());
        return false;
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        Log::Error(std::string("Can't draw in the window: ") + SDL_GetError());
        return false;
    }
    _frames = std::make_unique<FrameRenderer>(_renderer);
    SyncScreenSize();
    // SDL_OpenURL starts the desktop's opener directly, with no shell in between.
    _engine.Get<UrlService>().SetOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    auto slot = std::make_shared<GameWindow*>(this);
    // The hook holds the slot weakly and checks the pointer inside too, so it does nothing whether
    // the slot is gone or merely emptied.
    _engine.AddPhaseHook(Phase::Render, 0, [weak = std::weak_ptr<GameWindow*>(slot)] {
        if (auto s = weak.lock(); s && *s) (*s)->Present();
    });
    _slot = slot;
    return true;
}

void GameWindow::SyncScreenSize() {
    // Output pixels, not window units: on a high-density display a 1280x720 window may have a
    // 2560x1440 output.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    Screen::Of(_engine).SetSize(w, h);
}

void GameWindow::Present() {
    _frames->Draw(_engine);
    if (!_capturePath.empty()) Capture();
    // Only the present is timed, so slow drawing isn't mistaken for waiting on the display.
    double before = Seconds();
    SDL_RenderPresent(_renderer);
    _presentSeconds = Seconds() - before;
}

// Read before presenting: what a renderer's output holds after a present is undefined.
void GameWindow::Capture() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    Bitmap picture(w, h);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), w * 4) == 0) {
        for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;  // the frame is opaque
        SavePng(picture, _capturePath);
    } else {
        Log::Error("Can't read the window's frame for " + _capturePath + ": " + SDL_GetError());
    }
    // Cleared on failure too, so one request makes one attempt instead of an error every frame.
    _capturePath.clear();
}

void GameWindow::UpdatePause() {
    // Focus and minimising are tracked apart: a window restored without focus stays paused until
    // focus comes back. The engine is told only of changes.
    bool paused = !_focused || _minimized;
    if (paused != _engine.IsPaused()) _engine.SetPaused(paused);
}

void GameWindow::HandleWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _focused = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimized = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            SyncScreenSize();
            // Cases that return leave the pause state alone; those that break go on to update it.
            return;
        case SDL_WINDOWEVENT_CLOSE:
            _closed = true;
            return;
        default:
            return;
    }
    UpdatePause();
}

void GameWindow::HandlePointer(const SDL_Event& e) {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(_renderer, &ow, &oh);
    SDL_GetWindowSize(_window, &ww, &wh);
    // Window coordinates to output pixels, flipped so y grows upward from the bottom.
    auto mouse = [&](int x, int y) {
        // With a 1280x720 window and a 2560x1440 output, the mouse at (100, 50) becomes (200,
        // 1340). A window of zero size keeps a scale of 1 rather than dividing by zero.
        float sx = ww > 0 ? static_cast<float>(ow) / ww : 1, sy = wh > 0 ? static_cast<float>(oh) / wh : 1;
        return Vec2{x * sx, oh - y * sy};
    };
    // SDL gives touches as fractions of the window, so they scale by the output directly.
    auto finger = [&](float x, float y) { return Vec2{x * ow, (1 - y) * oh}; };
    InputSystem& input = _engine.Get<InputSystem>();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) input.PushPointerDown(0, mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.state & SDL_BUTTON_LMASK) input.PushPointerMove(0, mouse(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) input.PushPointerUp(0, mouse(e.button.x, e.button.y));
            break;
        case SDL_FINGERDOWN:
            input.PushPointerDown(FingerPointer(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            input.PushPointerMove(FingerPointer(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            input.PushPointerUp(FingerPointer(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y));
            // Forgotten only after the release is pushed, since looking the finger up again would
            // give it a new number.
            FingerIds().erase(e.tfinger.fingerId);
            break;
        default:
            break;
    }
}

void GameWindow::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            _closed = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            auto key = KeyFromSdl(e.key.keysym.sym);
            // Keys without a mapping are dropped, and so are auto-repeats, so a held key gives a
            // single press.
            if (!key || e.key.repeat) break;
            InputSystem& input = _engine.Get<InputSystem>();
            e.type == SDL_KEYDOWN ? input.PushKeyDown(*key) : input.PushKeyUp(*key);
            break;
        }
        default:
            HandlePointer(e);
            break;
    }
}

double GameWindow::PacePeriod() const {
    SDL_DisplayMode mode;
    // SDL reports a rate of 0 when it doesn't know it, which would make the period infinite.
    double rate =
        SDL_GetWindowDisplayMode(_window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : kDefaultRate;
    return 1.0 / rate;
}

void GameWindow::Run(bool (*stop)()) {
    FramePacer pacer(PacePeriod());
    double last = Seconds();
    const double start = last;
    while (!_closed && !_engine.QuitRequested() && !(stop && stop())) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
        // A close seen among the events ends the loop before another frame runs.
        if (_closed) break;
        double now = Seconds();
        // The step runs from the previous frame's start to this one's, so it includes the sleep;
        // the first is close to zero.
        _engine.RunFrame(static_cast<float>(now - last));
        last = now;
        if (_settings.seconds && now - start >= *_settings.seconds) break;
        // While paused, frames still run but about 20 times a second at most, outside the pacer,
        // which keeps events answered at little cost.
        if (_engine.IsPaused()) {
            SDL_Delay(50);
            continue;
        }
        // At 60 Hz the period is about 16.7 ms, so a present longer than about 4.2 ms counts as
        // having waited.
        SleepUntil(pacer.NextStart(Seconds(), _presentSeconds > kDisplayWaitShare * pacer.Period()));
        // Reset so that a frame that presents nothing doesn't pass on the previous measure.
        _presentSeconds = 0;
    }
    // Frames the engine runs after the loop no longer draw here.
    if (auto s = _slot) *s = nullptr;
}

}  // namespace engine::sdl
