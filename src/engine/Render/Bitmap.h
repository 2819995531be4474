#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/Color.h"

namespace engine {

// An 8-bit RGBA picture, rows from the top, non-premultiplied. Sprite pixels, placeholder art and screenshots.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    uint8_t Alpha(int x, int y) const { return At(x, y)[3]; }
    void Set(int x, int y, Color c);
    Color Get(int x, int y) const;
};

}  // namespace engine
