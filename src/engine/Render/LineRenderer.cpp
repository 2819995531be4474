/*
 * Turns a list of points into a strip of coloured, optionally textured quads. Draw flattens the
 * world-space points to x and y, measures the length up to each one, and uses its share of the
 * total to pick width, colour and u. Segments are cut again where the texture repeats, and each
 * piece goes to DrawList::Triangles. The default material is shared between renderers, so
 * Material() swaps in a private copy before handing out a writable reference.
 */
#include "engine/Render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Transform.h"
#include "engine/Render/DrawList.h"

namespace engine {

namespace {

std::shared_ptr<engine::Material> DefaultLineMaterial() {
    static const auto material = std::make_shared<engine::Material>("Lines-Default");
    return material;
}

Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }

// The offset direction at each point: the average of the adjoining segments' normals, lengthened at bends so
// the strip keeps its width (at most twice).
std::vector<Vec2> PointNormals(const std::vector<Vec2>& p) {
    std::vector<Vec2> out(p.size());
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 before = i > 0 ? Perp((p[i] - p[i - 1]).Normalized()) : Vec2{};
        Vec2 after = i + 1 < p.size() ? Perp((p[i + 1] - p[i]).Normalized()) : Vec2{};
        Vec2 n = (before + after).Normalized();
        // On a full reversal the two normals cancel out, so one of them is used alone.
        if (n.SqrLength() == 0) n = before.SqrLength() > 0 ? before : after;
        float cosine = Vec2::Dot(n, i > 0 ? before : after);
        // At a right-angle bend the cosine is about 0.707, so the normal grows to about 1.414; the
        // 0.5 floor caps sharper bends at 2.
        out[i] = n * (1.0f / std::max(cosine, 0.5f));
    }
    return out;
}

struct StripPoint {
    Vec2 pos;
    Vec2 normal;
    float fraction;
};

}  // namespace

LineRenderer::LineRenderer() : _material(DefaultLineMaterial()) {}

void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<size_t>(std::max(count, 0))); }

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return {};
    return _positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= PositionCount()) return;
    _positions[static_cast<size_t>(index)] = position;
}

engine::Material& LineRenderer::Material() {
    // The copy is made once and reused; SetSharedMaterial clears the flag, so the next call copies
    // the newly shared material.
    if (!_ownsInstance) {
        _material = std::make_shared<engine::Material>(*_material);
        _ownsInstance = true;
    }
    return *_material;
}

void LineRenderer::SetSharedMaterial(std::shared_ptr<engine::Material> material) {
    _material = material ? std::move(material) : DefaultLineMaterial();
    _ownsInstance = false;
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (_useWorldSpace) return _positions;
    std::vector<Vec3> out;
    out.reserve(_positions.size());
    for (Vec3 p : _positions) out.push_back(GetTransform().TransformPoint(p));
    return out;
}

engine::Bounds LineRenderer::Bounds() const {
    std::vector<Vec3> pts = WorldPositions();
    if (pts.empty()) return {GetTransform().Position(), {}};
    // Starting from the first point keeps the world origin out of the box.
    engine::Bounds b{pts[0], {}};
    for (Vec3 p : pts) b.Encapsulate(p);
    float half = std::max(_startWidth, _endWidth) / 2;
    b.Extents += Vec3{half, half, 0};
    return b;
}

void LineRenderer::Draw(DrawList& out) const {
    std::vector<Vec2> p;
    for (Vec3 q : WorldPositions()) p.push_back(q.XY());
    if (p.size() < 2) return;
    std::vector<float> cum(p.size(), 0);
    for (size_t i = 1; i < p.size(); ++i) cum[i] = cum[i - 1] + Vec2::Distance(p[i], p[i - 1]);
    float total = cum.back();
    // total divides the fractions below, so a line whose points all coincide draws nothing.
    if (total <= 0) return;
    std::vector<Vec2> normals = PointNormals(p);
    const Sprite* texture = _material->MainTexture();
    Vec4 st = _material->GetVector("_MainTex_ST");
    auto emit = [&](StripPoint a, StripPoint b) {
        float ua = a.fraction * st.x + st.z, ub = b.fraction * st.x + st.z;
        // The middle of the piece picks the repeat, because its ends may sit exactly on integers:
        // u from 1 to 2 has middle 1.5, so tile is 1 and the piece maps to 0..1. The clamp below
        // absorbs rounding at the ends.
        float tile = texture ? std::floor((ua + ub) / 2) : 0.0f;
        std::vector<DrawVertex> v;
        for (const StripPoint* s : {&a, &b}) {
            float half = (_startWidth + (_endWidth - _startWidth) * s->fraction) / 2;
            Color c = _gradient.Evaluate(s->fraction);
            float u = std::clamp((s == &a ? ua : ub) - tile, 0.0f, 1.0f);
            float v0 = std::clamp(st.w, 0.0f, 1.0f), v1 = std::clamp(st.y + st.w, 0.0f, 1.0f);
            v.push_back({s->pos + s->normal * half, c, {u, v0}});
            v.push_back({s->pos - s->normal * half, c, {u, v1}});
        }
        out.Triangles(texture, v, {0, 1, 3, 0, 3, 2});
    };
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        float f0 = cum[i] / total, f1 = cum[i + 1] / total;
        Vec2 segNormal = Perp((p[i + 1] - p[i]).Normalized());
        // Split where u crosses a whole texture, so each piece maps into one repeat.
        std::vector<float> cuts{0};
        if (texture && st.x != 0) {
            float ua = f0 * st.x + st.z, ub = f1 * st.x + st.z;
            float lo = std::min(ua, ub), hi = std::max(ua, ub);
            // Cuts are fractions along the segment, strictly inside it: u from 0.5 to 2.5 crosses
            // 1 and 2, giving 0.25 and 0.75.
            for (float k = std::floor(lo) + 1; k < hi; k += 1) cuts.push_back((k - ua) / (ub - ua));
            // When u falls along the segment, the cuts come out in descending order; the leading 0
            // stays in place.
            if (ub < ua) std::sort(cuts.begin() + 1, cuts.end());
        }
        cuts.push_back(1);
        for (size_t c = 0; c + 1 < cuts.size(); ++c) {
            float ta = cuts[c], tb = cuts[c + 1];
            // The lengthened point normals apply just at the segment's real ends; inner cuts use
            // the segment's own normal. Comparing exactly with 0 and 1 works because those two
            // values are pushed as literals.
            StripPoint a{Lerp(p[i], p[i + 1], ta), ta == 0 ? normals[i] : segNormal, f0 + (f1 - f0) * ta};
            StripPoint b{Lerp(p[i], p[i + 1], tb), tb == 1 ? normals[i + 1] : segNormal, f0 + (f1 - f0) * tb};
            emit(a, b);
        }
    }
}

}  // namespace engine
