#include "engine/Sdl/Screenshot.h"

#include <SDL.h>

#include "engine/Core/Log.h"
#include "engine/Render/Screen.h"
#include "engine/Sdl/FrameRenderer.h"
#include "engine/Sdl/ImageFile.h"

namespace engine::sdl {

namespace {

// Headless runs have no video subsystem yet: bring up the offscreen driver for the duration of one picture. A
// window run keeps the driver it has.
class OffscreenVideo {
public:
    OffscreenVideo() {
        if (SDL_WasInit(SDL_INIT_VIDEO)) return;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        _started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~OffscreenVideo() {
        if (!_started) return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

private:
    bool _started = false;
};

}  // namespace

bool RenderToPng(Engine& engine, const std::string& path) {
    OffscreenVideo video;
    Screen& screen = Screen::Of(engine);
    int w = screen.PixelWidth(), h = screen.PixelHeight();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error("Can't render screenshot " + path + ": " + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    Bitmap picture(w, h);
    {
        FrameRenderer frame(renderer);
        frame.Draw(engine);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), w * 4);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;  // the frame is opaque
    return SavePng(picture, path);
}

}  // namespace engine::sdl
