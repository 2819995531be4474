#include "engine/Sdl/SpriteTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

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

// Where a new texture's pixels are written: in the texture itself where the renderer keeps a locked texture's
// pixels as its only copy (the software renderer), else in a buffer uploaded at the end, because a GPU renderer's
// lockable texture keeps a second copy of its pixels for its whole life.
class TextureWriter {
public:
    TextureWriter(SDL_Renderer* renderer, Uint32 format, int width, int height) : _format(format) {
        SDL_RendererInfo info;
        _inPlace = SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
        _texture = SDL_CreateTexture(renderer, format,
                                     _inPlace ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
        if (!_texture) return;
        if (!_inPlace) {
            _buffer.resize(static_cast<size_t>(width) * height);
            _pixels = _buffer.data(), _pitch = width * 4;
        } else if (SDL_LockTexture(_texture, nullptr, &_pixels, &_pitch) != 0) {
            _pixels = nullptr;
        }
    }
    ~TextureWriter() {
        if (_texture) SDL_DestroyTexture(_texture);
    }
    TextureWriter(const TextureWriter&) = delete;
    TextureWriter& operator=(const TextureWriter&) = delete;

    // Null when the texture could not be made.
    void* Pixels() const { return _pixels; }
    int Pitch() const { return _pitch; }
    Uint32 Format() const { return _format; }
    // The finished texture, blending by alpha; the caller owns it.
    SDL_Texture* Finish() {
        if (!_pixels) return nullptr;
        if (_inPlace) {
            SDL_UnlockTexture(_texture);
        } else {
            SDL_UpdateTexture(_texture, nullptr, _pixels, _pitch);
        }
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
        return std::exchange(_texture, nullptr);
    }

private:
    Uint32 _format;
    bool _inPlace = false;
    SDL_Texture* _texture = nullptr;
    std::vector<uint32_t> _buffer;
    void* _pixels = nullptr;
    int _pitch = 0;
};

Uint32 FormatFor(bool opaque) {
    return opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

// The layouts match the XRGB window surface: blits, stretches and fades of them take SDL's fast paths, while other
// layouts go through per-pixel conversion.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* rgba, bool opaque) {
    TextureWriter writer(renderer, FormatFor(opaque), rgba->w, rgba->h);
    if (!writer.Pixels() || SDL_ConvertPixels(rgba->w, rgba->h, rgba->format->format, rgba->pixels, rgba->pitch,
                                              writer.Format(), writer.Pixels(), writer.Pitch()) != 0) {
        return nullptr;
    }
    return writer.Finish();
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

// In one pass over one buffer, the texture's own where it can be: screen-sized pictures are made at run time.
SDL_Texture* SpriteTextures::Rasterize(const PlaceholderArt& art, int w, int h, bool opaque, float labelScale) {
    TextureWriter writer(_renderer, FormatFor(opaque), w, h);
    if (!writer.Pixels()) return nullptr;
    SDL_PixelFormat* layout = SDL_AllocFormat(writer.Format());
    auto pixelOf = [layout](Color c) {
        return SDL_MapRGBA(layout, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    };
    art.RasterizeInto(static_cast<uint32_t*>(writer.Pixels()), writer.Pitch() / 4, w, h, pixelOf(art.fill),
                      art.outline ? pixelOf(*art.outline) : 0);
    SDL_FreeFormat(layout);
    if (SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(writer.Pixels(), w, h, 32, writer.Pitch(), writer.Format())) {
        DrawLabel(_fonts, surface, art.label, art.fill, labelScale);
        SDL_FreeSurface(surface);
    }
    return writer.Finish();
}

}  // namespace engine::sdl
