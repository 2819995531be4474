#pragma once

#include <cstdint>

#include "engine/Core/Vec.h"
#include "engine/Tween/TweenTarget.h"
#include "engine/Tween/Tweener.h"

namespace engine {

// Moves (world or local) and scales (local): a vector property of a transform, on every axis or on some. A tween
// of one axis reads the other axes back at every write, so an x crawl and a y bob compose on one transform.
class VectorTweener final : public Tweener {
public:
    enum class Property : uint8_t { Position, LocalPosition, LocalScale };
    static constexpr uint8_t kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAllAxes = 7;

    VectorTweener(TweenManager& manager, Component& owner, Transform& target, Property property, uint8_t axes, Vec3 to,
                  float duration);

protected:
    void Capture() override;
    void Apply(float e, int64_t increments) override;

private:
    Vec3 Read(const Transform& t) const;
    void Write(Transform& t, Vec3 value) const;

    TweenTarget<Transform> _target;
    Property _property;
    uint8_t _axes;
    Vec3 _to;
    Vec3 _start;
    Vec3 _end;
};

}  // namespace engine
