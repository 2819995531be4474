#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/Render/DrawList.h"
#include "engine/Render/FrameView.h"
#include "engine/Sdl/Fonts.h"
#include "engine/Sdl/RectCopy.h"
#include "engine/Sdl/SpriteTextures.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Engine;
class Sprite;
struct WorldLayer;
}  // namespace engine

namespace engine::sdl {

// Draws an engine's scene through an SDL renderer: the camera's background, the world renderers in draw order
// (masked runs composed offscreen with the CPU-computed mask coverage, so the software renderer honours masks
// too), then the canvases. Quads that are rectangles on screen (sprites, images, text, particles, upright or
// turned) are drawn as copies of their texture, which the software renderer does far faster than triangles;
// the rest goes through geometry. Keeps the textures of sprites and text; they die with it. The renderer must
// outlive it.
class FrameRenderer {
public:
    explicit FrameRenderer(SDL_Renderer* renderer);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws the current frame over the renderer's whole output (sized as the engine's Screen).
    void Draw(Engine& engine);

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
    };

    void DrawItems(const DrawList& list, const FrameView& view, Vec2 offset);
    void DrawQuad(const DrawItem& item, const FrameView& view, Vec2 offset);
    bool CopyQuad(SpriteTexture texture, const Vec2 (&pixel)[4], const Vec2 (&uv)[4], Color color);
    bool FillRect(const RectCopy& copy, Color color);
    void DrawGeometry(const Sprite* sprite, const DrawVertex* vertices, int count, const int* indices, int indexCount,
                      const FrameView& view, Vec2 offset);
    void DrawText(const TextDraw& text, const FrameView& view, Vec2 offset);
    void DrawMasked(const WorldLayer& layer, const FrameView& view);
    void ForgetUnusedText();

    SDL_Renderer* _renderer;
    Fonts _fonts;
    SpriteTextures _textures;
    std::map<std::string, CachedText> _text;
    int64_t _frame = 0;
    Vec2 _output;  // the size of what is drawn into: the frame, or a masked run's offscreen picture
};

}  // namespace engine::sdl
