/*
 * Rasterises sprite masks into a map of one byte per pixel, 1 where at least one mask's alpha
 * reaches its cutoff. For each mask, the work is limited to its pixel box; each pixel centre there
 * is taken back to world space, into the mask's local space and then to sprite pixels for the
 * alpha test.
 */
#include "engine/Render/MaskCoverage.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Transform.h"
#include "engine/Render/SpriteMask.h"

namespace engine {

namespace {

// The mask's pixel box in the frame, clipped to the region.
PixelRegion MaskBox(const FrameView& view, const SpriteMask& mask, PixelRegion region) {
    engine::Rect r = mask.Sprite()->LocalBounds();
    const Transform& t = mask.GetTransform();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // All four corners are projected, since under rotation any of them can be the outermost.
    for (Vec2 c : {r.Min(), Vec2{r.x + r.width, r.y}, r.Max(), Vec2{r.x, r.y + r.height}}) {
        Vec2 p = view.WorldToPixel(t.TransformPoint({c.x, c.y, 0}).XY());
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    int x0 = std::max(region.x, static_cast<int>(std::floor(minX)));
    int y0 = std::max(region.y, static_cast<int>(std::floor(minY)));
    int x1 = std::min(region.x + region.width, static_cast<int>(std::ceil(maxX)));
    int y1 = std::min(region.y + region.height, static_cast<int>(std::ceil(maxY)));
    // A mask outside the region gets a zero size, so the pixel loops skip it.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

std::vector<uint8_t> MaskCoverage(const FrameView& view, const std::vector<const SpriteMask*>& masks,
                                  PixelRegion region) {
    std::vector<uint8_t> out(static_cast<size_t>(std::max(region.width, 0)) * std::max(region.height, 0), 0);
    for (const SpriteMask* mask : masks) {
        if (!mask->Sprite()) continue;
        PixelRegion box = MaskBox(view, *mask, region);
        Affine toLocal = mask->GetTransform().LocalToWorld().Inverse();
        const Sprite& sprite = *mask->Sprite();
        float ppu = sprite.PixelsPerUnit();
        // Local space has its origin at the pivot, so the pivot is added back in pixels: 0.5 on a
        // rect 64 wide maps local x 0 to pixel 32.
        Vec2 pivotPx{sprite.Pivot().x * sprite.Rect().width, sprite.Pivot().y * sprite.Rect().height};
        for (int y = box.y; y < box.y + box.height; ++y) {
            // Rows count from the region's top: with region.y 100, y 102 starts at 2 *
            // region.width.
            uint8_t* row = &out[static_cast<size_t>(y - region.y) * region.width];
            for (int x = box.x; x < box.x + box.width; ++x) {
                // The result is a union, so a pixel set by an earlier mask needs no second test.
                if (row[x - region.x]) continue;
                Vec2 world = view.PixelToWorld({x + 0.5f, y + 0.5f});
                // The view carries just x and y, so the mask's own z completes the point.
                Vec3 local = toLocal.Point({world.x, world.y, mask->GetTransform().Position().z});
                if (sprite.AlphaAt({local.x * ppu + pivotPx.x, local.y * ppu + pivotPx.y}) >= mask->AlphaCutoff())
                    row[x - region.x] = 1;
            }
        }
    }
    return out;
}

}  // namespace engine
