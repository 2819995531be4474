#pragma once

#include "engine/Core/Vec.h"
#include "engine/Tween/TweenTarget.h"
#include "engine/Tween/Tweener.h"

namespace engine {

// A jump to a world position: a straight line from the start plus `count` arcs of height `power`. With e the eased
// progress and f = frac(e x count) (1 when e is 1), the offset is (0, power x (1 - (2f - 1)^2), 0), so it ends
// exactly on the target. Snapping rounds the position to whole units.
class JumpTweener final : public Tweener {
public:
    JumpTweener(TweenManager& manager, Component& owner, Transform& target, Vec3 to, float power, int count,
                float duration, bool snapping);

protected:
    void Capture() override;
    void Apply(float e, int64_t increments) override;

private:
    TweenTarget<Transform> _target;
    Vec3 _to;
    float _power;
    int _count;
    bool _snapping;
    Vec3 _start;
    Vec3 _end;
};

}  // namespace engine
