#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Render/Bitmap.h"
#include "engine/Render/PlaceholderArt.h"
#include "engine/Render/Rect.h"

namespace engine {

// Nine-slice borders in pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A named picture: a PNG's pixels, or placeholder art drawn from its catalog entry. Sprites are owned by the
// engine's sprite catalog and live as long as the engine, so `const Sprite*` may be kept in fields.
class Sprite {
public:
    struct Settings {
        std::string name;
        float pixelWidth = 100;
        float pixelHeight = 100;
        float pixelsPerUnit = 100;
        Vec2 pivot{0.5f, 0.5f};  // normalised: (0, 0) the bottom left corner, (1, 1) the top right
        SpriteBorder border;
        std::optional<PlaceholderArt> placeholder;  // set when there is no picture file
        std::shared_ptr<const Bitmap> pixels;        // the picture file, when there is one
    };
    explicit Sprite(Settings settings);

    const std::string& Name() const { return _s.name; }
    // The texture rectangle in pixels.
    engine::Rect Rect() const { return {0, 0, _s.pixelWidth, _s.pixelHeight}; }
    float PixelsPerUnit() const { return _s.pixelsPerUnit; }
    Vec2 Pivot() const { return _s.pivot; }
    const SpriteBorder& Border() const { return _s.border; }
    // Size in world units at scale 1.
    Vec2 Size() const { return {_s.pixelWidth / _s.pixelsPerUnit, _s.pixelHeight / _s.pixelsPerUnit}; }
    // The local-space rectangle the sprite covers, in world units, with the pivot at the origin.
    engine::Rect LocalBounds() const;
    const PlaceholderArt* Placeholder() const { return _s.placeholder ? &*_s.placeholder : nullptr; }

    // The picture file's pixels, or the placeholder rasterised at one pixel per texel on first use (the window
    // makes its own pictures at the size they are shown, so this is for callers that need every texel).
    const Bitmap& Pixels() const;
    // Alpha 0..1 at a point given in texture pixels (origin bottom left); 0 outside the rectangle.
    float AlphaAt(Vec2 pixel) const;
    // The outline in local world units around the pivot, counter-clockwise: the placeholder's shape, or the
    // picture's opaque boundary simplified to 0.05 units. Computed once; the reference lives with the sprite.
    const std::vector<Vec2>& OutlinePolygon() const;

private:
    Settings _s;
    mutable std::shared_ptr<const Bitmap> _raster;
    mutable std::optional<std::vector<Vec2>> _outline;
};

}  // namespace engine
