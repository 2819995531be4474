/*
 * Touch switch, distance test and return flight for the tool handles; one sequence holds the
 * flight, so a new flight takes the place of the old.
 */
#include "game/stations/tools/ToolHandle.h"

#include "engine/Core/Transform.h"
#include "engine/Tween/Tween.h"

namespace game {

void ToolHandle::SetCollider(bool enable) {
    if (engine::Collider2D* col = _col.Get()) col->SetEnabled(enable);
}

bool ToolHandle::AwayFromStart(const engine::Transform& handle) const {
    // The distance is scaled by a tenth: 2 units give 0.2 and count as away, 1.9 give 0.19 and do
    // not.
    return engine::Vec3::Distance(handle.Position(), StartPos) * 0.1f >= 0.2f;
}

void ToolHandle::FlyBack(engine::Component& owner, float duration) {
    _sequence.Kill();
    _sequence = engine::Sequence::Create(owner)
                    .Append(engine::Tween::Move(owner, owner.GetTransform(), StartPos, duration))
                    .AppendCallback([this] {
                        // The collider comes on before the event, so a handler that switches it
                        // off has the last word.
                        SetCollider(true);
                        OnComplete.Invoke();
                    });
}

}  // namespace game
