/*
 * Turns a posed skeleton into world-space quads, or into the box around them. Both public methods
 * walk the slots through one helper, which passes over slots without an attachment, and take
 * corners from one function, so the box and the drawing agree on the geometry. Bone matrices are
 * only read here, so the skeleton must be posed beforehand.
 */
#include "engine/Skeleton/SkeletonDraw.h"

#include <cmath>

#include "engine/Core/Transform.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Skeleton/Skeleton.h"

namespace engine {

namespace {

constexpr float kPixelsPerUnit = 100;
constexpr float kDegToRad = 3.14159265358979f / 180;

// The four corners (bottom left, bottom right, top right, top left) of a slot's region in world space.
void Corners(const Bone& bone, const RegionAttachment& region, const Transform& transform, Vec2 (&out)[4]) {
    float r = region.rotation * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    float hw = region.width / 2, hh = region.height / 2;
    const float local[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int i = 0; i < 4; ++i) {
        // Rotates the corner about the region's centre, then adds the offset. A 100 x 50 region
        // turned by 90 degrees at offset 0 moves its bottom left corner from (-50, -25) to (25,
        // -50) in bone space; under an identity bone that is (0.25, -0.5) in the object's space.
        float px = region.x + local[i][0] * cs - local[i][1] * sn;
        float py = region.y + local[i][0] * sn + local[i][1] * cs;
        float sx = bone.a * px + bone.b * py + bone.worldX;
        float sy = bone.c * px + bone.d * py + bone.worldY;
        out[i] = transform.TransformPoint({sx / kPixelsPerUnit, sy / kPixelsPerUnit, 0}).XY();
    }
}

template <class F>
void ForEachRegion(const Skeleton& skeleton, F&& f) {
    const auto& slots = skeleton.Slots();
    const auto& bones = skeleton.Bones();
    for (const Slot& slot : slots) {
        if (!slot.attachment) continue;
        f(slot, bones[static_cast<size_t>(slot.data->bone)], *slot.attachment);
    }
}

}  // namespace

void SkeletonDraw::Draw(const Skeleton& skeleton, const Transform& transform, SpriteCatalog& catalog, DrawList& out) {
    // Matches the corner order of Corners, with v = 1 at the bottom; changing one order alone
    // would flip or twist the sprite.
    static const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    ForEachRegion(skeleton, [&](const Slot& slot, const Bone& bone, const RegionAttachment& region) {
        Vec2 corners[4];
        Corners(bone, region, transform, corners);
        out.Quad(catalog.Get(region.sprite), corners, uv, slot.color * skeleton.Color());
    });
}

engine::Bounds SkeletonDraw::Bounds(const Skeleton& skeleton, const Transform& transform) {
    engine::Bounds box{transform.Position(), {}};
    bool first = true;
    ForEachRegion(skeleton, [&](const Slot&, const Bone& bone, const RegionAttachment& region) {
        Vec2 corners[4];
        Corners(bone, region, transform, corners);
        for (const Vec2& c : corners) {
            Vec3 p{c.x, c.y, transform.Position().z};
            // The first corner replaces the starting box, which would otherwise stretch every
            // result to include the object's position.
            if (first) box = {p, {}};
            first = false;
            box.Encapsulate(p);
        }
    });
    return box;
}

}  // namespace engine
