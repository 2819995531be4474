/*
 * Flies the water pistol in, lets the aiming point steer it, and flies it out again. SetPistol
 * runs the arrival and ends in Arrived, which makes the point draggable and attaches the handlers
 * for sound, spray and angle. EndWaterPistol blocks dragging and plays the departure, while Clear
 * drops whatever is running, detaches the handlers and parks the pistol at once. Arrival and
 * departure share `_sequence`, so starting one cancels the other.
 */
#include "game/stations/tools/SubWaterPistolComponent.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/tools/PartContext.h"
#include "game/stations/tools/ToolAim.h"

namespace game {

namespace {

constexpr float kFlight = 0.5f;
// Used twice, for the squash and for the return to full size, so the arrival takes 0.5 + 0.15 +
// 0.15 = 0.8 s.
constexpr float kPop = 0.15f;
constexpr float kTurnPause = 0.3f;
constexpr float kTurn = 0.3f;
// The pause, the turn back and the flight away.
constexpr float kLeave = kTurnPause + kTurn + kFlight;

}  // namespace

void SubWaterPistolComponent::SetPistol(std::function<void()> onComplete) {
    SubModuleProvider* provider = _subProvider.Get();
    SubPistolDragComponent* aim = provider ? provider->GetSubModuleComponent<SubPistolDragComponent>() : nullptr;
    engine::Transform* body = _waterPistolTrans.Get();
    engine::Transform* rest = _startTrans.Get();
    // All parts are checked before anything is switched on; on this return `onComplete` is not
    // called.
    if (!IsUsed || !aim || !body || !rest) return;
    _dragComponent = aim;
    aim->GetGameObject().SetActive(true);
    body->GetGameObject().SetActive(true);
    // Taken before the point can be dragged, as Clear puts it back here.
    _startDragTarget = aim->GetTransform().Position();
    // The spray collider stays off during the flight; PistolOn enables it when the point is
    // pressed.
    SetSpray(false);
    using engine::Tween;
    // A departure still pending would otherwise hide the pistol in the middle of its arrival.
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this)
                    .Append(Tween::Move(*this, *body, rest->Position(), kFlight))
                    .AppendCallback([this] {
                        if (engine::ParticleSystem* effect = _effect.Get()) effect->Play();
                    })
                    .Append(Tween::Scale(*this, *body, engine::Vec3{1.2f, 0.8f, 1}, kPop))
                    .Append(Tween::Scale(*this, *body, 1.0f, kPop))
                    .AppendCallback([this, onComplete] { Arrived(onComplete); });
}

void SubWaterPistolComponent::Arrived(const std::function<void()>& onComplete) {
    // The caller hears of the arrival before the point reacts to a finger. The weak reference is
    // read only afterwards, so a point destroyed by the callback is noticed.
    if (onComplete) onComplete();
    SubPistolDragComponent* aim = _dragComponent.Get();
    if (!aim) return;
    aim->SetCollider(true);
    aim->IsDraggable = true;
    aim->OnDragDown.Add(this, &SubWaterPistolComponent::PistolOn);
    aim->OnDragUp.Add(this, &SubWaterPistolComponent::PistolOff);
    aim->OnDragMove.Add(this, &SubWaterPistolComponent::SearchAngle);
}

void SubWaterPistolComponent::EndWaterPistol(std::function<void()> onComplete, float duraction) {
    // Sound and spray are stopped here rather than left to PistolOff, since the point may still be
    // held when the stage ends.
    PartContext::StopLoop(*this);
    SetSpray(false);
    if (SubPistolDragComponent* aim = _dragComponent.Get()) {
        aim->IsDraggable = false;
        aim->SetCollider(false);
    }
    engine::Transform* body = _waterPistolTrans.Get();
    engine::Transform* park = _endTrans.Get();
    // Dragging is already off by now, but without a body or a parking place there is no flight and
    // `onComplete` is not called.
    if (!body || !park) return;
    using engine::Tween;
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this)
                    .AppendInterval(kTurnPause)
                    .Append(Tween::Rotate(*this, *body, {0, 0, 0}, kTurn))
                    .Append(Tween::Move(*this, *body, park->Position(), kFlight));
    // `duraction` only lengthens the departure, which takes 0.3 + 0.3 + 0.5 = 1.1 s: a value of 2
    // adds 0.9 s of waiting, while 1 adds nothing and the callback still comes at 1.1 s.
    if (duraction > kLeave) _sequence.AppendInterval(duraction - kLeave);
    _sequence.AppendCallback([this, onComplete] {
        PartContext::StopEffects(*this);
        // Looked up again because the pistol may have gone during the flight.
        if (engine::Transform* b = _waterPistolTrans.Get()) b->GetGameObject().SetActive(false);
        if (onComplete) onComplete();
    });
}

void SubWaterPistolComponent::Clear() {
    if (!IsUsed) return;
    // Comes first, so no tween moves the pistol after it is parked and no pending callback runs.
    _sequence.Kill();
    if (SubPistolDragComponent* aim = _dragComponent.Get()) {
        aim->GetTransform().SetPosition(_startDragTarget);
        aim->OnDragDown.Remove(this, &SubWaterPistolComponent::PistolOn);
        aim->OnDragUp.Remove(this, &SubWaterPistolComponent::PistolOff);
        aim->OnDragMove.Remove(this, &SubWaterPistolComponent::SearchAngle);
        aim->GetGameObject().SetActive(false);
    }
    engine::Transform* body = _waterPistolTrans.Get();
    if (!body) return;
    body->GetGameObject().SetActive(false);
    // Parked here, the pistol starts its next arrival from the same place.
    if (engine::Transform* park = _endTrans.Get()) body->SetPosition(park->Position());
}

void SubWaterPistolComponent::PistolOn() {
    PartContext::PlayLoop(*this, AudioKey::air_generator_Wash, 0.5f, 1);
    SetSpray(true);
}

void SubWaterPistolComponent::PistolOff() {
    PartContext::StopLoop(*this);
    SetSpray(false);
}

void SubWaterPistolComponent::SearchAngle() {
    engine::Transform* body = _waterPistolTrans.Get();
    BubblePistolCollider* spray = _pistolCollider.Get();
    if (!body || !spray) return;
    // The angle is set outright, not added, so repeated moves do not build up a turn; x and y
    // rotation are held at 0.
    body->SetEulerAngles({0, 0, ToolAim::UpAt(body->Position(), spray->GetTransform().Position())});
}

void SubWaterPistolComponent::SetSpray(bool enable) {
    if (BubblePistolCollider* spray = _pistolCollider.Get()) spray->SetCollider(enable);
}

}  // namespace game
