#pragma once

#include "engine/Core/Engine.h"

namespace engine {

// The size of the drawing surface in pixels: the window's, or a fixed size headless. The front end sets it.
class Screen : public EngineModule {
public:
    explicit Screen(Engine&) {}

    static Screen& Of(Engine& engine) { return engine.Get<Screen>(); }
    static int Width() { return Of(Engine::Current())._width; }
    static int Height() { return Of(Engine::Current())._height; }
    void SetSize(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
    }
    int PixelWidth() const { return _width; }
    int PixelHeight() const { return _height; }

private:
    int _width = 1280;
    int _height = 720;
};

}  // namespace engine
