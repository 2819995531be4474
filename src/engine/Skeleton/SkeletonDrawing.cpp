/*
 * Computes each shown region's corners in the object's local units and hands them with the final
 * colour to a callback. Draw is one such caller: it moves the corners to world space and appends a
 * quad for each region that is not fully transparent. The scale and the extra tint come from the
 * caller, so no unit size is fixed here.
 */
#include "engine/Skeleton/SkeletonDrawing.h"

#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Skeleton/Skeleton.h"

namespace engine {

void SkeletonDrawing::ForEachRegion(const Skeleton& skeleton, float unitsPerPixel, Color tint, const RegionFn& fn) {
    // The part of the tint shared by all slots is multiplied once, ahead of the loop.
    const Color skeletonTint = skeleton.Color() * tint;
    for (const Slot& slot : skeleton.Slots()) {
        if (!slot.attachment) continue;
        const RegionAttachment& region = *slot.attachment;
        const Bone& bone = skeleton.Bones()[slot.data->bone];
        const float r = region.rotation * Deg2Rad, cs = std::cos(r), sn = std::sin(r);
        const float hw = region.width / 2, hh = region.height / 2;
        const Vec2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i) {
            // Region space -> bone space -> skeleton space -> the object's local units.
            float px = region.x + cs * local[i].x - sn * local[i].y;
            float py = region.y + sn * local[i].x + cs * local[i].y;
            corners[i] =
                Vec2{bone.a * px + bone.b * py + bone.worldX, bone.c * px + bone.d * py + bone.worldY} * unitsPerPixel;
        }
        // The corners array lives for one iteration, so a callback that needs it later must copy
        // it. Transparent regions are passed on too.
        fn(region, corners, slot.color * skeletonTint);
    }
}

void SkeletonDrawing::Draw(const Skeleton& skeleton, const Transform& transform, float unitsPerPixel, Color tint,
                           DrawList& out) {
    SpriteCatalog& catalog = SpriteCatalog::Of(transform.GetEngine());
    static const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    ForEachRegion(skeleton, unitsPerPixel, tint, [&](const RegionAttachment& region, const Vec2(&c)[4], Color color) {
        // A region faded to zero alpha is dropped before its corners are transformed or its sprite
        // is looked up.
        if (color.a <= 0) return;
        Vec2 world[4];
        for (int i = 0; i < 4; ++i) world[i] = transform.TransformPoint({c[i].x, c[i].y, 0}).XY();
        out.Quad(catalog.Get(region.sprite), world, uv, color);
    });
}

}  // namespace engine
