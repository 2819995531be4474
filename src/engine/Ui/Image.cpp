/*
 * Builds the geometry of a sprite in its rectangle's local space and appends it to the draw list
 * in world units. DrawUi resolves the colour, then emits one quad for plain and straight fills or
 * hands radial fills to DrawRadial, which builds a triangle fan. Both pass their points through
 * the object's transform, so its rotation and scale carry over.
 */
#include "engine/Ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Transform.h"
#include "engine/Render/DrawList.h"
#include "engine/Ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    RectTransform* rt = Rect();
    if (!rt || !_sprite) return;
    rt->SetSizeDelta(_sprite->Rect().Size());
}

void Image::DrawUi(DrawList& out, const UiDrawContext& ctx) const {
    RectTransform* rt = Rect();
    if (!rt) return;
    Color color = DrawColor(ctx);
    if (_fillMethod == engine::FillMethod::Radial360) {
        DrawRadial(out, color);
        return;
    }
    engine::Rect r = rt->GetRect();
    float fx = _fillMethod == engine::FillMethod::Horizontal ? _fillAmount : 1.0f;
    float fy = _fillMethod == engine::FillMethod::Vertical ? _fillAmount : 1.0f;
    if (fx <= 0 || fy <= 0) return;
    const Transform& t = GetTransform();
    auto world = [&](float u, float v) { return t.TransformPoint({r.x + u * r.width, r.y + v * r.height, 0}).XY(); };
    const Vec2 corners[4] = {world(0, 0), world(fx, 0), world(fx, fy), world(0, fy)};
    // V runs down while local y runs up, so the bottom edge takes v = 1. A vertical fill of 0.25
    // ends at v = 0.75, which crops the sprite instead of squashing it.
    const Vec2 uv[4] = {{0, 1}, {fx, 1}, {fx, 1 - fy}, {0, 1 - fy}};
    out.Quad(_sprite, corners, uv, color);
}

// A fan from the centre over the swept angle, through the rectangle's corners so the edges stay straight.
void Image::DrawRadial(DrawList& out, Color color) const {
    if (_fillAmount <= 0) return;
    engine::Rect r = Rect()->GetRect();
    const Transform& t = GetTransform();
    auto edgePoint = [](float a) {  // on the unit square's boundary, centred
        Vec2 d{std::cos(a), std::sin(a)};
        // Stretches the direction until its larger component is 0.5, which puts the point on the
        // square's edge.
        float k = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
        return Vec2{0.5f + d.x * k, 0.5f + d.y * k};
    };
    const float start = -Pi / 2, sweep = -2 * Pi * _fillAmount;  // clockwise from the bottom
    std::vector<float> angles{start};
    for (int k = 0; k < 8; ++k) {
        float corner = -3 * Pi / 4 - k * Pi / 2;  // corners passed going clockwise
        // Corners are added in sweep order, and the strict tests leave out one that coincides with
        // an end. A quarter fill runs from -90 to -180 degrees and takes only the corner at -135.
        if (corner < start && corner > start + sweep) angles.push_back(corner);
    }
    angles.push_back(start + sweep);
    std::vector<DrawVertex> v{{t.TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}).XY(), color, {0.5f, 0.5f}}};
    std::vector<int> idx;
    for (float a : angles) {
        Vec2 p = edgePoint(a);
        v.push_back({t.TransformPoint({r.x + p.x * r.width, r.y + p.y * r.height, 0}).XY(), color, {p.x, 1 - p.y}});
    }
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    out.Triangles(_sprite, v, idx);
}

}  // namespace engine
