/*
 * Turns a sprite, its transform, flips and colour into quads for the draw list, and reports world
 * bounds to match. LocalRect supplies the rectangle for both. Draw emits a single quad, or hands
 * over to DrawSliced for a three by three grid when the mode is Sliced and the sprite has borders.
 * Renderers start out sharing one default material and get a copy of their own when Material is
 * called.
 */
#include "engine/Render/SpriteRenderer.h"

#include <algorithm>

#include "engine/Core/Transform.h"
#include "engine/Render/DrawList.h"

namespace engine {

namespace {

std::shared_ptr<engine::Material> DefaultSpriteMaterial() {
    static const auto material = std::make_shared<engine::Material>("Sprites-Default");
    return material;
}

// Border positions along one axis: local coordinates and texture fractions. Borders wider than the drawn size
// shrink in proportion so the corners never overlap.
struct SliceAxis {
    float pos[4];
    float tex[4];
};

SliceAxis MakeAxis(float start, float length, float lowPx, float highPx, float texturePx, float ppu) {
    float low = lowPx / ppu, high = highPx / ppu;
    // With length 1, low 0.8 and high 0.4, k is 1 / 1.2 and the borders become about 0.67 and
    // 0.33, meeting without overlap. The second test avoids dividing by zero when the length is
    // negative and there are no borders.
    if (low + high > length && low + high > 0) {
        float k = length / (low + high);
        low *= k, high *= k;
    }
    return {{start, start + low, start + length - high, start + length},
            {0, lowPx / texturePx, 1 - highPx / texturePx, 1}};
}

}  // namespace

SpriteRenderer::SpriteRenderer() : _material(DefaultSpriteMaterial()) {}

engine::Material& SpriteRenderer::Material() {
    if (!_ownsInstance) {
        // Copied so that changes through the returned reference do not reach other renderers
        // holding the shared material.
        _material = std::make_shared<engine::Material>(*_material);
        _ownsInstance = true;
    }
    return *_material;
}

void SpriteRenderer::SetSharedMaterial(std::shared_ptr<engine::Material> material) {
    _material = material ? std::move(material) : DefaultSpriteMaterial();
    // Makes the next Material call copy again instead of editing the material passed in.
    _ownsInstance = false;
}

engine::Rect SpriteRenderer::LocalRect() const {
    if (!_sprite) return {};
    if (_drawMode == SpriteDrawMode::Simple) return _sprite->LocalBounds();
    Vec2 p = _sprite->Pivot();
    return {-p.x * _size.x, -p.y * _size.y, _size.x, _size.y};
}

engine::Bounds SpriteRenderer::Bounds() const {
    const Transform& t = GetTransform();
    if (!_sprite) return {t.Position(), {}};
    engine::Rect r = LocalRect();
    float sx = _flipX ? -1.0f : 1.0f, sy = _flipY ? -1.0f : 1.0f;  // mirrored as Draw mirrors
    // Starts as a point and takes in all four corners, since under rotation two opposite ones
    // would not span the rectangle.
    engine::Bounds b{t.TransformPoint({r.x * sx, r.y * sy, 0}), {}};
    b.Encapsulate(t.TransformPoint({(r.x + r.width) * sx, r.y * sy, 0}));
    b.Encapsulate(t.TransformPoint({(r.x + r.width) * sx, (r.y + r.height) * sy, 0}));
    b.Encapsulate(t.TransformPoint({r.x * sx, (r.y + r.height) * sy, 0}));
    return b;
}

void SpriteRenderer::Draw(DrawList& out) const {
    if (!_sprite) return;
    Color color = _color;
    // A sliced sprite without borders falls through to the single quad, still stretched to _size
    // by LocalRect.
    if (_drawMode == SpriteDrawMode::Sliced && !_sprite->Border().IsZero()) {
        DrawSliced(out, color);
        return;
    }
    engine::Rect r = LocalRect();
    SliceAxis ax{{r.x, r.x, r.x + r.width, r.x + r.width}, {0, 0, 1, 1}};
    SliceAxis ay{{r.y, r.y, r.y + r.height, r.y + r.height}, {0, 0, 1, 1}};
    const Transform& t = GetTransform();
    // Flips negate positions and leave the texture coordinates alone, so the picture mirrors about
    // the pivot, not about its centre.
    float sx = _flipX ? -1.0f : 1.0f, sy = _flipY ? -1.0f : 1.0f;
    auto world = [&](float x, float y) { return t.TransformPoint({x * sx, y * sy, 0}).XY(); };
    const Vec2 corners[4] = {world(ax.pos[0], ay.pos[0]), world(ax.pos[3], ay.pos[0]), world(ax.pos[3], ay.pos[3]),
                             world(ax.pos[0], ay.pos[3])};
    // The corners run from the bottom left, and v is 1 at the bottom because picture rows count
    // from the top.
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    out.Quad(_sprite, corners, uv, color);
}

void SpriteRenderer::DrawSliced(DrawList& out, Color color) const {
    engine::Rect r = LocalRect();
    const SpriteBorder& b = _sprite->Border();
    float ppu = _sprite->PixelsPerUnit();
    engine::Rect tex = _sprite->Rect();
    SliceAxis ax = MakeAxis(r.x, r.width, b.left, b.right, tex.width, ppu);
    SliceAxis ay = MakeAxis(r.y, r.height, b.bottom, b.top, tex.height, ppu);
    const Transform& t = GetTransform();
    float sx = _flipX ? -1.0f : 1.0f, sy = _flipY ? -1.0f : 1.0f;
    auto world = [&](int i, int j) { return t.TransformPoint({ax.pos[i] * sx, ay.pos[j] * sy, 0}).XY(); };
    // The axis fractions count from the bottom, hence the same turn of v as in Draw.
    auto uvAt = [&](int i, int j) { return Vec2{ax.tex[i], 1 - ay.tex[j]}; };
    // Four positions per axis bound three cells. Neighbouring cells compute their common corners
    // from the same entries, so no gaps open between them.
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const Vec2 c[4] = {world(i, j), world(i + 1, j), world(i + 1, j + 1), world(i, j + 1)};
            const Vec2 uv[4] = {uvAt(i, j), uvAt(i + 1, j), uvAt(i + 1, j + 1), uvAt(i, j + 1)};
            out.QuadTriangles(_sprite, c, uv, color);
        }
    }
}

}  // namespace engine
