/*
 * Decides at the release whether a pulled part comes off the car. OnPointerDown records the place
 * that GetItemPosition measures from and ErrorPosition returns to, so a press must come before
 * each release. CompletePosition then hands the part to physics, or ErrorPosition sends it back
 * and opens it to touch again.
 */
#include "game/stations/bodywork/puzzle/ESubDragComponent.h"

#include "engine/Core/Transform.h"
#include "engine/Tween/Tween.h"

namespace game {

namespace {

constexpr float kReturnSeconds = 0.2f;
// The pull is measured at a tenth of world units: 0.2 is 2 units.
constexpr float kDistanceScale = 0.1f;
constexpr float kPulledOff = 0.2f;

void SwitchCollider(const ERemovableDragItemModel& model, bool on) {
    if (engine::Collider2D* collider = model.Collider.Get()) collider->SetEnabled(on);
}

}  // namespace

void ESubDragComponent::OnPointerDown(const engine::PointerEvent& /*event*/) {
    // The start is read from this component's object but the pull is measured on ThisObject, so
    // both must be the same object, as the car builder sets them.
    _startPos = GetTransform().Position();
    if (engine::GameObject* part = ItemModels.ThisObject.Get()) {
        engine::Vec3 scale = part->GetTransform().LocalScale();
        _startSize = {scale.x, scale.y};
    }
    SwitchCollider(ItemModels, false);
    OnDragDown.Invoke(ItemModels.Id);
}

void ESubDragComponent::OnPointerUp(const engine::PointerEvent& /*event*/) {
    int id = ItemModels.Id;
    if (GetItemPosition()) {
        CompletePosition({});
        OnDragUp.Invoke(id, true);
    } else {
        ErrorPosition({});
        OnDragUp.Invoke(id, false);
    }
}

bool ESubDragComponent::GetItemPosition() {
    engine::GameObject* part = ItemModels.ThisObject.Get();
    if (!part) return false;
    // A pull of 1.5 units gives 0.15 and the part goes back; 2.5 units give 0.25 and it comes off.
    // Exactly 2 units are meant to count as off.
    return engine::Vec3::Distance(part->GetTransform().Position(), _startPos) * kDistanceScale >= kPulledOff;
}

void ESubDragComponent::CompletePosition(std::function<void()> /*onComplete*/) {
    if (engine::Rigidbody2D* body = ItemModels.Body.Get()) {
        // The type changes before the push, because a force has no effect on a kinematic body.
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->AddForce(_foreceBody);
    }
    OnComplete.Invoke(ItemModels.Id);
}

void ESubDragComponent::ErrorPosition(std::function<void()> /*onComplete*/) {
    engine::GameObject* part = ItemModels.ThisObject.Get();
    if (!part) return;
    _returnMove.Kill();
    // The collider comes back only when the glide ends. Were it on earlier, a new press would
    // record a point on the way as the start, and the part would later return there instead of to
    // its place.
    _returnMove = engine::Tween::Move(*this, GetTransform(), _startPos, kReturnSeconds).OnComplete([this] {
        if (engine::GameObject* object = ItemModels.ThisObject.Get()) {
            engine::Transform& t = object->GetTransform();
            // The press recorded only x and y, so z keeps its present value.
            t.SetLocalScale({_startSize.x, _startSize.y, t.LocalScale().z});
        }
        SwitchCollider(ItemModels, true);
    });
}

}  // namespace game
