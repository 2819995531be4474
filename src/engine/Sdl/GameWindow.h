#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine::sdl {

class FrameRenderer;

struct WindowSettings {
    std::string title = "Garage";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::optional<double> seconds;  // close after this much real time
};

// The desktop window: draws every frame in the engine's render phase, paced to the display's rate (60 Hz when it
// tells none) by its own clock whatever the renderer claims about vsync (a present that really waits for the
// display leads instead, so the two never wait in turn),
// feeds the mouse's left button (pointer 0), each touch (pointers from 1) and the keys into the engine's input
// queue, sends focus loss and minimising as application pause and their return as resume, closing the window as
// quit, and opens web addresses on the desktop. Only one may be open at a time.
class GameWindow {
public:
    explicit GameWindow(Engine& engine);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False (logged) when no window can be opened.
    bool Open(const WindowSettings& settings);
    // Runs frames until the window is closed, the engine quits or `stop()` returns true.
    void Run(bool (*stop)());
    // Writes the next frame drawn in the window as a PNG, as it is presented.
    void CaptureNextFrame(std::string path) { _capturePath = std::move(path); }

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void UpdatePause();
    void SyncScreenSize();
    double PacePeriod() const;
    void Present();
    void Capture();

    Engine& _engine;
    WindowSettings _settings;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<FrameRenderer> _frames;
    double _presentSeconds = 0;  // how long the last frame's present took
    bool _focused = true;
    bool _minimized = false;
    bool _closed = false;
    bool _sdlStarted = false;
    std::shared_ptr<GameWindow*> _slot;
    std::string _capturePath;
};

}  // namespace engine::sdl
