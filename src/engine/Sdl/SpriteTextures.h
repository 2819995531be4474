#pragma once

#include <map>

#include "engine/Core/Vec.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {
class Sprite;
struct PlaceholderArt;
}

namespace engine::sdl {

class Fonts;

// A texture made from an RGBA surface, in the layout the software renderer copies fastest: without an alpha
// channel when every texel is opaque (then fades take its per-texture alpha path), else with one. Null when it
// can't be made; the caller destroys it.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* rgba, bool opaque);

// A sprite's texture, and whether every texel is opaque (then a copy at full alpha needs no blending).
struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

// The textures of sprites for one SDL renderer, one per sprite. A picture file is uploaded as it is. Placeholder
// art is rasterised at the size it is first shown, in the sprite's proportions, and made again only when it is
// later shown more than a quarter larger; pictures larger than twice the output on a side are made at that size
// and stretched. The renderer and the fonts must outlive it.
class SpriteTextures {
public:
    SpriteTextures(SDL_Renderer* renderer, Fonts& fonts) : _renderer(renderer), _fonts(fonts) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The size of the output drawn into, in pixels.
    void SetOutputSize(int width, int height);
    // The texture for a sprite whose whole picture spans `shownPixels` on screen in this draw (a null texture
    // when it can't be made). Valid until the next call.
    SpriteTexture Get(const Sprite& sprite, Vec2 shownPixels);

private:
    struct Held {
        SpriteTexture made;
        float scale = 0;  // texels per pixel of the sprite's own size
    };
    float ScaleFor(const Sprite& sprite, Vec2 shownPixels) const;
    SpriteTexture Upload(const Sprite& sprite, float scale);
    SDL_Texture* Rasterize(const PlaceholderArt& art, int width, int height, bool opaque, float labelScale);

    SDL_Renderer* _renderer;
    Fonts& _fonts;
    int _outputWidth = 1280;
    int _outputHeight = 720;
    std::map<const Sprite*, Held> _held;
};

}  // namespace engine::sdl
