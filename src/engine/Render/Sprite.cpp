/*
 * Answers questions about one picture's extent, texels, opacity and outline from the settings it
 * was built with. The constructor settles the pixel size and scale that the later queries divide
 * by. The raster and the outline are made on first request and then kept. Points in pixels count
 * up from the bottom while bitmap rows count down from the top, so the alpha lookups flip the row.
 */
#include "engine/Render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/Render/OutlineTracer.h"

namespace engine {

namespace {
constexpr float kOutlineToleranceUnits = 0.05f;
}

Sprite::Sprite(Settings settings) : _s(std::move(settings)) {
    // A loaded picture's dimensions override the configured ones, so pixel coordinates refer to
    // the file's own texels.
    if (_s.pixels) {
        _s.pixelWidth = static_cast<float>(_s.pixels->width);
        _s.pixelHeight = static_cast<float>(_s.pixels->height);
    }
    if (_s.pixelsPerUnit <= 0) _s.pixelsPerUnit = 100;
}

engine::Rect Sprite::LocalBounds() const {
    Vec2 size = Size();
    // A 1.2 x 0.8 sprite with pivot (0.5, 0) gives x = -0.6, y = 0: centred across, standing on
    // the origin.
    return {-_s.pivot.x * size.x, -_s.pivot.y * size.y, size.x, size.y};
}

const Bitmap& Sprite::Pixels() const {
    if (_s.pixels) return *_s.pixels;
    if (!_raster) {
        // A size such as 0.3 rounds to 0 and is raised to 1, so the bitmap has at least one texel
        // each way.
        int w = std::max(1, static_cast<int>(std::lround(_s.pixelWidth)));
        int h = std::max(1, static_cast<int>(std::lround(_s.pixelHeight)));
        _raster = std::make_shared<const Bitmap>(_s.placeholder ? _s.placeholder->Rasterize(w, h) : Bitmap(w, h));
    }
    return *_raster;
}

float Sprite::AlphaAt(Vec2 pixel) const {
    if (_s.placeholder) {
        // The placeholder's own texel, as its picture at one pixel per texel has it, without making that picture.
        int w = std::max(1, static_cast<int>(std::lround(_s.pixelWidth)));
        int h = std::max(1, static_cast<int>(std::lround(_s.pixelHeight)));
        int x = static_cast<int>(std::floor(pixel.x * w / _s.pixelWidth));
        // With h = 80 and a height of 80, y = 0.5 gives the last row, 79, while y = 80 gives -1
        // and counts as outside.
        int row = h - 1 - static_cast<int>(std::floor(pixel.y * h / _s.pixelHeight));
        if (x < 0 || row < 0 || x >= w || row >= h) return 0;
        float alpha = std::clamp(_s.placeholder->TexelAt(x, row, w, h).a, 0.0f, 1.0f);
        // Rounds to steps of 1/255, the same steps the picture branch returns: 0.5 becomes
        // 128/255.
        return static_cast<float>(std::lround(alpha * 255)) / 255.0f;
    }
    const Bitmap& img = Pixels();
    float sx = img.width / _s.pixelWidth, sy = img.height / _s.pixelHeight;
    int x = static_cast<int>(std::floor(pixel.x * sx));
    int row = img.height - 1 - static_cast<int>(std::floor(pixel.y * sy));
    if (x < 0 || row < 0 || x >= img.width || row >= img.height) return 0;
    return img.Alpha(x, row) / 255.0f;
}

const std::vector<Vec2>& Sprite::OutlinePolygon() const {
    if (_outline) return *_outline;
    // At 100 pixels per unit the tolerance is 5 pixels.
    float tolPixels = kOutlineToleranceUnits * _s.pixelsPerUnit;
    std::vector<Vec2> pixels = _s.pixels ? TraceOutline(*_s.pixels, tolPixels)
                               : _s.placeholder ? _s.placeholder->Polygon(_s.pixelWidth, _s.pixelHeight, tolPixels)
                                                : std::vector<Vec2>{};
    std::vector<Vec2> local;
    local.reserve(pixels.size());
    for (Vec2 p : pixels) {
        // Moves the origin to the pivot, then scales to units: x = 100 on a 100-pixel width with
        // pivot 0.5 becomes 0.5 at 100 pixels per unit.
        local.push_back({(p.x - _s.pivot.x * _s.pixelWidth) / _s.pixelsPerUnit,
                         (p.y - _s.pivot.y * _s.pixelHeight) / _s.pixelsPerUnit});
    }
    _outline = std::move(local);
    return *_outline;
}

}  // namespace engine
