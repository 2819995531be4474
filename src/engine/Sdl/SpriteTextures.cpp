#include "engine/Sdl/SpriteTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Render/Sprite.h"
#include "engine/Sdl/TextRasterizer.h"

namespace engine::sdl {

namespace {

// Growing a little (a pulse, a pop-in's overshoot) keeps the picture; only a clearly larger one is made again.
constexpr float kRemakeGrowth = 1.25f;
// A picture is at most this many outputs on a side: larger ones are stretched, which costs about a millisecond
// per screen in the software renderer, where a plain copy costs a fifth of that.
constexpr float kOutputsPerSide = 2;

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

bool IsOpaque(const Bitmap& pixels) {
    for (size_t i = 3; i < pixels.rgba.size(); i += 4) {
        if (pixels.rgba[i] != 255) return false;
    }
    return true;
}

// The surface only borrows the pixels; SDL writes to them only when something is drawn onto the surface.
SDL_Surface* SurfaceOver(const Bitmap& pixels) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height, 32,
                                              pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

// The layouts match the XRGB window surface: blits, stretches and fades of them take SDL's fast paths, while other
// layouts go through per-pixel conversion. The pixels are converted straight into the texture's own memory.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* rgba, bool opaque) {
    Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, rgba->w, rgba->h);
    if (!texture) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0 ||
        SDL_ConvertPixels(rgba->w, rgba->h, rgba->format->format, rgba->pixels, rgba->pitch, format, pixels, pitch) !=
            0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_UnlockTexture(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, held] : _held) {
        if (held.made.texture) SDL_DestroyTexture(held.made.texture);
    }
}

void SpriteTextures::SetOutputSize(int width, int height) {
    _outputWidth = std::max(1, width);
    _outputHeight = std::max(1, height);
}

float SpriteTextures::ScaleFor(const Sprite& sprite, Vec2 shown) const {
    float w = std::max(1.0f, sprite.Rect().width), h = std::max(1.0f, sprite.Rect().height);
    float scale = std::max(shown.x / w, shown.y / h);
    if (!std::isfinite(scale) || scale <= 0) scale = 1;
    return std::min({scale, kOutputsPerSide * _outputWidth / w, kOutputsPerSide * _outputHeight / h});
}

SpriteTexture SpriteTextures::Get(const Sprite& sprite, Vec2 shownPixels) {
    Held& held = _held[&sprite];
    float scale = sprite.Placeholder() ? ScaleFor(sprite, shownPixels) : 1.0f;
    if (held.scale > 0 && (!sprite.Placeholder() || scale <= held.scale * kRemakeGrowth)) return held.made;
    if (held.made.texture) SDL_DestroyTexture(held.made.texture);
    held.made = Upload(sprite, scale);
    held.scale = scale;
    return held.made;
}

SpriteTexture SpriteTextures::Upload(const Sprite& sprite, float scale) {
    const PlaceholderArt* art = sprite.Placeholder();
    if (!art) {
        SDL_Surface* surface = SurfaceOver(sprite.Pixels());
        if (!surface) return {};
        bool opaque = IsOpaque(sprite.Pixels());
        SpriteTexture made{MakeTexture(_renderer, surface, opaque), opaque};
        SDL_FreeSurface(surface);
        return made;
    }
    int w = std::max(1, static_cast<int>(std::lround(sprite.Rect().width * scale)));
    int h = std::max(1, static_cast<int>(std::lround(sprite.Rect().height * scale)));
    SpriteTexture made{nullptr, art->IsOpaque()};
    made.texture = Rasterize(*art, w, h, made.opaque, static_cast<float>(h) / std::max(1.0f, sprite.Rect().height));
    return made;
}

// Straight into the texture's own memory: a screen-sized picture is made at run time, and one pass over one
// buffer is what that costs.
SDL_Texture* SpriteTextures::Rasterize(const PlaceholderArt& art, int w, int h, bool opaque, float labelScale) {
    Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* texture = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_PixelFormat* layout = SDL_AllocFormat(format);
    auto pixelOf = [layout](Color c) {
        return SDL_MapRGBA(layout, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    };
    art.RasterizeInto(static_cast<uint32_t*>(pixels), pitch / 4, w, h, pixelOf(art.fill),
                      art.outline ? pixelOf(*art.outline) : 0);
    SDL_FreeFormat(layout);
    if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, format)) {
        DrawLabel(_fonts, surface, art.label, art.fill, labelScale);
        SDL_FreeSurface(surface);
    }
    SDL_UnlockTexture(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine::sdl
