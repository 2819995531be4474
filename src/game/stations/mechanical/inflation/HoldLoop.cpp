#include "game/stations/mechanical/inflation/HoldLoop.h"

#include "engine/Core/GameObject.h"

namespace game {

namespace {

constexpr float kHoldPeriod = 0.1f;

}  // namespace

engine::Sequence HoldAt(engine::Component& owner, engine::Vec3 at) {
    engine::Transform& own = owner.GetTransform();
    own.SetLocalPosition(at);
    // The owner's own transform lives as long as the sequence, which dies with the owner.
    return engine::Sequence::Create(owner)
        .AppendInterval(kHoldPeriod)
        .AppendCallback([&own, at] { own.SetLocalPosition(at); })
        .SetLoops(-1);
}

}  // namespace game
