/*
 * Runs the jack's drag from its home to its place under the car. StartSubComponent records the
 * home positions, looks up the car's target and view, and opens the collider, so it has to run
 * before a drag. Pointer events then show the hints and pull the handle along, until a drag step
 * ends in CompletePosition or a release ends in ErrorPosition. The flag _isComplete separates the
 * two outcomes: once set, drags are ignored and a release no longer sends the jack home. Clear
 * resets it and returns the view to the car.
 */
#include "game/stations/mechanical/wheel/SubDraggableJackComponent.h"

#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/tools/PartContext.h"

namespace game {

namespace {

// The handle and the second object stay this far to the left of the finger.
constexpr float kFingerOffset = 2.5f;

void Show(const engine::WeakRef<engine::SpriteRenderer>& renderer, bool shown) {
    if (engine::SpriteRenderer* r = renderer.Get()) r->GetGameObject().SetActive(shown);
}

// Null when the group has no object; the target then stays unset, Arrived is false, and only the
// silhouette test can finish the drag.
engine::Transform* GroupRoot(const EParentElementModel& group) {
    engine::GameObject* root = group.ParentObject.Get();
    return root ? &root->GetTransform() : nullptr;
}

}  // namespace

void SubDraggableJackComponent::StartSubComponent() {
    engine::Transform& handle = GetTransform();
    // Read while the jack still stands at home: ErrorPosition sends both objects back to these
    // positions.
    _startPos = handle.Position();
    if (engine::Transform* second = _jackMovable.Get()) _startPosSecond = second->Position();
    JackDarggableModel::Switch(_jackModel.DraggableCollider, true);
    _audioSystem = PartContext::Audio(*this);
    if (EntityBaseModel* car = PartContext::Car(*this)) _entity = &car->GetTransform();
    if (auto* groups = PartContext::CarComponent<ESelectParentElementComponent>(*this)) {
        _target = GroupRoot(groups->TargetJackModelElement);
    }
    auto* views = PartContext::CarComponent<ESelectChangeItem>(*this);
    if (ESelectChangeModel* view = views ? views->GetModel(ModuleType::RemoveModule) : nullptr) {
        _frame = &view->GetTransform();
    }
    auto* anchors = PartContext::CarComponent<EDiscardWheelComponent>(*this);
    engine::Transform* end = anchors ? anchors->EndPosJackFrame.Get() : nullptr;
    if (engine::SpriteRenderer* silhouette = _jackModel.Silhouette.Get(); silhouette && end) {
        // Besides being a hint, the silhouette's position is the finish line in OnPointerDrag and
        // the docking spot in CompletePosition.
        silhouette->GetTransform().SetPosition(end->Position());
    }
    // The starting point for PlayRolling, so the first drag event is not measured from 0.
    _lastPosX = handle.Position().x;
}

void SubDraggableJackComponent::OnEnable() {
    JackDarggableModel::Switch(_jackModel.DraggableCollider, false);
}

void SubDraggableJackComponent::OnPointerDown(const engine::PointerEvent&) {
    Blink();
    PulseArrow();
    OnDragDown.Invoke();
}

void SubDraggableJackComponent::Blink() {
    engine::SpriteRenderer* silhouette = _jackModel.Silhouette.Get();
    if (!silhouette) return;
    silhouette->GetGameObject().SetActive(true);
    // Kills the earlier loop so that only one fade drives the alpha; the yoyo takes 0.75 s each
    // way.
    _myFadeAnimation.Kill();
    _myFadeAnimation = engine::Sequence::Create(*this)
                           .Append(engine::Tween::Fade(*this, *silhouette, 1.0f, 0.75f).SetEase(engine::Ease::InSine))
                           .SetLoops(-1, engine::LoopType::Yoyo);
}

void SubDraggableJackComponent::PulseArrow() {
    engine::SpriteRenderer* arrow = _arrow.Get();
    if (!arrow) return;
    arrow->GetGameObject().SetActive(true);
    _arrowSequence.Kill();
    engine::Transform& t = arrow->GetTransform();
    _arrowSequence = engine::Sequence::Create(*this)
                         .Append(engine::Tween::Scale(*this, t, 1.1f, 0.3f))
                         .Append(engine::Tween::Scale(*this, t, 1.0f, 0.3f))
                         .SetLoops(-1);
}

void SubDraggableJackComponent::OnPointerDrag(const engine::PointerEvent& event) {
    if (!IsUsed || _isComplete) return;
    float x = event.WorldPosition(0).x;
    engine::Transform& handle = GetTransform();
    engine::SpriteRenderer* silhouette = _jackModel.Silhouette.Get();
    // Tests where the handle is now, before this event moves it, and not where the finger is. With
    // the silhouette at x = -3, a handle at -3.1 is done, while one at exactly -3 still has to be
    // pulled or to pass Arrived.
    if (silhouette && handle.Position().x < silhouette->GetTransform().Position().x) {
        OnDragComplete.Invoke();
        JackDarggableModel::Switch(_jackModel.DraggableCollider, false);
        CompletePosition(nullptr);
        return;
    }
    OnDrag.Invoke();
    engine::Vec3 at = handle.Position();
    // Only the finger's x counts; the height is kept. A finger at x = 4 sends the handle toward 4
    // - 2.5 = 1.5.
    engine::Tween::Move(*this, handle, {x - kFingerOffset, at.y, 0}, _dragSpeed).SetEase(engine::Ease::InCirc);
    if (engine::Transform* second = _jackMovable.Get()) {
        engine::Tween::Move(*this, *second, {x - kFingerOffset, second->Position().y, 0}, _dragSpeed)
            .SetEase(engine::Ease::InCirc);
    }
    if (Arrived()) {
        OnDragComplete.Invoke();
        JackDarggableModel::Switch(_jackModel.DraggableCollider, false);
        CompletePosition(nullptr);
    }
    PlayRolling();
}

bool SubDraggableJackComponent::Arrived() const {
    engine::Transform* target = _target.Get();
    if (!target) return false;
    engine::Vec3 a = GetTransform().Position();
    engine::Vec3 b = target->Position();
    // Measured in x and y only. The factor 0.1 turns the limit into 0.94 units: offsets of 0.6 and
    // 0.7 give a distance of about 0.92, so 0.092 passes, while a distance of 1 gives 0.1 and
    // fails.
    return std::hypot(a.x - b.x, a.y - b.y) * 0.1f <= 0.094f;
}

void SubDraggableJackComponent::PlayRolling() {
    float x = GetTransform().Position().x;
    // Compares with the x at the previous call, so a finger held still asks for no sound. A move
    // from 3.00 to 2.98 does, as 0.02 is above the threshold.
    if (std::fabs(x - _lastPosX) > 0.01f) {
        AudioSystemProvider* audio = _audioSystem.Get();
        if (audio && audio->Effects()) audio->Effects()->PlayIfSilent(AudioKey::rolling, 0.5f);
    }
    _lastPosX = x;
}

void SubDraggableJackComponent::OnPointerUp(const engine::PointerEvent&) {
    _myFadeAnimation.Kill();
    _arrowSequence.Kill();
    _arrowSequence = engine::Sequence();
    if (engine::SpriteRenderer* silhouette = _jackModel.Silhouette.Get()) {
        silhouette->GetGameObject().SetActive(false);
        // Back to half alpha, because the killed fade can stop anywhere and the next Blink starts
        // from the alpha it finds.
        silhouette->SetColor({1, 1, 1, 0.5f});
    }
    if (engine::SpriteRenderer* arrow = _arrow.Get()) {
        arrow->GetGameObject().SetActive(false);
        // The killed pulse can leave the arrow anywhere between 1 and 1.1.
        arrow->GetTransform().SetLocalScale({1, 1, 1});
    }
    // A jack already docking must not be sent home, and OnDragUp is not raised for it.
    if (_isComplete) return;
    // Off for the way home; ErrorPosition switches it on again on arrival, so no new drag starts
    // halfway.
    JackDarggableModel::Switch(_jackModel.DraggableCollider, false);
    ErrorPosition(nullptr);
}

void SubDraggableJackComponent::CompletePosition(std::function<void()>) {
    Show(_jackModel.Silhouette, false);
    Show(_arrow, false);
    _arrowSequence.Kill();
    // Set before the docking starts, so that drag events and the release during those 0.7 s leave
    // it alone.
    _isComplete = true;
    engine::Transform& handle = GetTransform();
    engine::SpriteRenderer* silhouette = _jackModel.Silhouette.Get();
    // Without a silhouette the handle docks where it stands.
    engine::Vec3 spot = silhouette ? silhouette->GetTransform().Position() : handle.Position();
    engine::Sequence dock = engine::Sequence::Create(*this).Append(
        engine::Tween::Move(*this, handle, {spot.x, handle.Position().y, spot.z}, 0.7f));
    if (engine::Transform* second = _jackMovable.Get()) {
        engine::Transform* target = _target.Get();
        // The handle keeps its own height, but the second object takes that of the car's jack
        // point, if there is one.
        float y = target ? target->Position().y : second->Position().y;
        dock.Join(engine::Tween::Move(*this, *second, {spot.x, y, spot.z}, 0.7f));
    }
    dock.OnComplete([this] {
        // The view moves beside the handle before OnComplete is raised, so listeners already find
        // it there; Clear reverses this.
        if (engine::Transform* frame = _frame.Get()) frame->SetParent(GetTransform().Parent());
        OnComplete.Invoke();
    });
}

void SubDraggableJackComponent::ErrorPosition(std::function<void()>) {
    // Raised as the way home begins, not when it ends, so listeners act while the jack is still
    // moving.
    OnDragUp.Invoke();
    engine::Sequence back =
        engine::Sequence::Create(*this).Append(engine::Tween::Move(*this, GetTransform(), _startPos, 0.5f));
    if (engine::Transform* second = _jackMovable.Get()) {
        back.Join(engine::Tween::Move(*this, *second, _startPosSecond, 0.5f));
    }
    back.OnComplete([this] { JackDarggableModel::Switch(_jackModel.DraggableCollider, true); });
}

void SubDraggableJackComponent::Clear() {
    // Reset ahead of the early return, so the flag is cleared even if no start has linked the car
    // and its view.
    _isComplete = false;
    engine::Transform* entity = _entity.Get();
    engine::Transform* frame = _frame.Get();
    if (!entity || !frame) return;
    frame->SetParent(entity);
    frame->SetLocalPosition({});
}

}  // namespace game
