/*
 * Converts between float colours and four bytes per pixel; coordinates must lie inside the
 * picture.
 */
#include "engine/Render/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Clamping first keeps the result within a byte; 0.5 scales to 127.5 and rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void Bitmap::Set(int x, int y, Color c) {
    uint8_t* p = At(x, y);
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Bitmap::Get(int x, int y) const {
    const uint8_t* p = At(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace engine
