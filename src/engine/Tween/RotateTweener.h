#pragma once

#include "engine/Core/Vec.h"
#include "engine/Tween/TweenTarget.h"
#include "engine/Tween/Tweener.h"

namespace engine {

// A rotation in Euler angles (world or local), per axis. Shortest wraps each axis's difference to (-180, 180];
// Beyond360 goes numerically from the read-back angle in [0, 360) to the target, several turns included; a
// relative rotation turns by the value, numerically.
class RotateTweener final : public Tweener {
public:
    RotateTweener(TweenManager& manager, Component& owner, Transform& target, bool world, Vec3 to, float duration,
                  RotateMode mode);

protected:
    void Capture() override;
    void Apply(float e, int64_t increments) override;

private:
    TweenTarget<Transform> _target;
    bool _world;
    RotateMode _mode;
    Vec3 _to;
    Vec3 _start;
    Vec3 _end;
};

}  // namespace engine
