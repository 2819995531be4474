/*
 * Moves pictures between files and tightly packed RGBA bitmaps by way of SDL surfaces, returning
 * failure to the caller instead of throwing.
 */
#include "engine/Sdl/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/Core/Log.h"

namespace engine::sdl {

std::optional<Bitmap> LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Can't read picture " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    // Whatever layout the decoder chose becomes bytes in R, G, B, A order, on either endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Can't convert picture " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    Bitmap img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's pitch may exceed width * 4, while the bitmap's
        // rows have no padding.
        std::memcpy(img.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

bool SavePng(const Bitmap& image, const std::string& path) {
    // An empty picture is refused without a log line.
    if (image.Empty()) return false;
    // The surface borrows the bitmap's pixels: freeing it leaves them alone, and the cast only
    // satisfies SDL's signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Can't write screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("Can't write screenshot " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine::sdl
