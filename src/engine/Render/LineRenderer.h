#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Render/Gradient.h"
#include "engine/Render/Material.h"
#include "engine/Render/Renderer.h"

namespace engine {

// A polyline drawn as a strip of quads with vertex colours from the gradient over its length and a width going
// from StartWidth to EndWidth. With a main texture on its material, u runs 0..1 over the length, times the
// "_MainTex_ST" scale, plus its offset; whole repeats are drawn by splitting the strip where u crosses an integer.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    Vec3 GetPosition(int index) const;
    // An index outside 0..count-1 is ignored.
    void SetPosition(int index, Vec3 position);
    const std::vector<Vec3>& GetPositions() const { return _positions; }
    // Replaces every point; the count follows.
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }

    // False: points are local to the object and follow its transform.
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float w) { _startWidth = w; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float w) { _endWidth = w; }
    const Gradient& ColorGradient() const { return _gradient; }
    void SetColorGradient(Gradient g) { _gradient = std::move(g); }

    // The renderer's own material instance, made on first use; the reference lives as long as the renderer keeps
    // that material.
    engine::Material& Material();
    const std::shared_ptr<engine::Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<engine::Material> material);

    // The points in world space.
    std::vector<Vec3> WorldPositions() const;
    engine::Bounds Bounds() const override;
    void Draw(DrawList& out) const override;

private:
    std::vector<Vec3> _positions;
    bool _useWorldSpace = true;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Gradient _gradient;
    std::shared_ptr<engine::Material> _material;
    bool _ownsInstance = false;
};

}  // namespace engine
