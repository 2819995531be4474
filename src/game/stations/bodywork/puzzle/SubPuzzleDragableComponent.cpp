/*
 * Carries one shelf part from pick-up to fit or return. Pressing it saves its place and size and
 * grows it; releasing it checks the drop against the car's broken list and plays either a fit or a
 * wobble back to the shelf. A successful check erases the id at once, before the animation, so the
 * spot is already taken for other slots. The collider stays off while either animation plays, and
 * the owner hears of the outcome only at its end.
 */
#include "game/stations/bodywork/puzzle/SubPuzzleDragableComponent.h"

#include <algorithm>

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/bodywork/puzzle/EBrokenItemListComponent.h"
#include "game/stations/bodywork/puzzle/EItemDragComponent.h"
#include "game/stations/bodywork/puzzle/PuzzleLinks.h"
#include "game/stations/bodywork/puzzle/SettingItemPointComponent.h"
#include "game/stations/bodywork/puzzle/SubReSizeItemGridLineComponent.h"

namespace game {

namespace {

// Seconds of each tween leg: a fit has five legs and takes 1 second, a miss has six and takes 1.2.
constexpr float kStep = 0.2f;
// A drop counts at a tenth of world units: 1.04 is 10.4 units.
constexpr float kDistanceScale = 0.1f;
constexpr float kDropReach = 1.04f;
// The slot standing at this local height is the shelf's centre.
constexpr float kCentreY = -3;

}  // namespace

void SubPuzzleDragableComponent::Clear() {
    // Both animations are killed before the slot is reset, so neither goes on moving it or runs
    // its end callback on a cleared slot.
    _dragSize.Kill();
    _drop.Kill();
    GetTransform().SetLocalPosition({0, 0, 0});
    GetGameObject().SetActive(false);
    DragStart.Clear();
    DragEnd.Clear();
    OnComplete.Clear();
}

void SubPuzzleDragableComponent::SetDragModel(const ETargetDragItemModel& dragModel) {
    // Stays off until the shelf has finished sliding in, when the task enables the slots.
    SetColliderEnabled(false);
    _itemModel.TargetObject = {dragModel.Id, dragModel.TagetObject};
    _itemModel.ThisObject = &GetGameObject();
    if (engine::SpriteRenderer* icon = _itemModel.Icons.Get()) icon->SetSprite(dragModel.Icons);
    GetGameObject().SetActive(true);
    _itemModel.Type = dragModel.Type;
    if (dragModel.Type == EntityElementType::wheel) SecondSpot(dragModel.Id);
    SubModuleProvider* provider = _subProvider.Get();
    auto* resize = provider ? provider->GetSubModuleComponent<SubReSizeItemGridLineComponent>() : nullptr;
    engine::SpriteRenderer* icon = _itemModel.Icons.Get();
    // Measures the sprite now on the icon, so it has to come after the new one is set above.
    if (resize && icon) resize->ReSizeItems(icon->Sprite(), GetGameObject(), _itemModel.Collider.Get());
}

// Every other entry of the car's list in turn, so the last one wins: with the wheels last, the other wheel.
void SubPuzzleDragableComponent::SecondSpot(int id) {
    // With entries 0 to 4 and the wheels at 3 and 4, wheel 3 ends with 4 as its second spot, and
    // wheel 4 ends with 3.
    auto* items = PuzzleLinks::CarOrNull<EItemDragComponent>(StationLinks::Module(*this));
    if (!items) return;
    for (const ETargetDragItemModel& entry : items->ItemSettings) {
        if (entry.Id != id) _itemModel.SubTargetObject = {entry.Id, entry.TagetObject};
    }
}

void SubPuzzleDragableComponent::OnPointerDown(const engine::PointerEvent& /*event*/) {
    DragStart.Invoke(_itemModel.TargetObject.Id);
    engine::Transform& t = GetTransform();
    // Position and size are saved before the drag changes them: the world position is where a miss
    // returns to, the local one later tells whether the slot stood at the shelf's centre.
    _startLocalPos = t.LocalPosition();
    _startPos = t.Position();
    _startSize = {t.LocalScale().x, t.LocalScale().y};
    // The icon has to be drawn outside the shelf's mask while it is carried over the car.
    SetMask(false);
    SetDragSize();
}

void SubPuzzleDragableComponent::SetDragSize() {
    _dragSize.Kill();
    _dragSize = engine::Tween::Scale(*this, GetTransform(), _itemModel.ScaleModiffer, kStep);
}

void SubPuzzleDragableComponent::OnPointerUp(const engine::PointerEvent& /*event*/) {
    // Keeps the part from being grabbed again during its animation; only a miss turns the collider
    // back on.
    SetColliderEnabled(false);
    _dragSize.Kill();
    auto dragEnd = [self = engine::WeakRef<SubPuzzleDragableComponent>(this)] {
        if (SubPuzzleDragableComponent* slot = self.Get()) slot->DragEnd.Invoke(slot->_itemModel.TargetObject.Id);
    };
    // Not a plain query: a true result has already claimed the spot and set the current target
    // that CompletePosition moves to.
    if (GetItemPosition()) {
        CompletePosition(dragEnd);
    } else {
        ErrorPosition(dragEnd);
    }
}

bool SubPuzzleDragableComponent::Accepts(const SubTargetModel& target, std::vector<int>& brokenId) const {
    engine::GameObject* spot = target.Target.Get();
    if (!spot) return false;
    float distance = engine::Vec3::Distance(GetTransform().Position(), spot->GetTransform().Position());
    // A part 10 units away gives 1.0 and is accepted; at 10.5 units it gives 1.05 and is refused.
    // The id must still be in the broken list, so a spot already filled, or one that was never
    // broken, refuses the drop.
    return distance * kDistanceScale <= kDropReach &&
           std::find(brokenId.begin(), brokenId.end(), target.Id) != brokenId.end();
}

bool SubPuzzleDragableComponent::GetItemPosition() {
    auto* broken = PuzzleLinks::CarOrNull<EBrokenItemListComponent>(StationLinks::Module(*this));
    if (!broken) return false;
    std::vector<int>& ids = *broken->BrokenId;
    const SubTargetModel* accepted = nullptr;
    if (Accepts(_itemModel.TargetObject, ids)) {
        accepted = &_itemModel.TargetObject;
    } else if (_itemModel.Type == EntityElementType::wheel && Accepts(_itemModel.SubTargetObject, ids)) {
        // The main spot wins when both are in reach. With wheels 3 and 4 broken, slot 3 dropped on
        // spot 4 leaves only 3 in the list, so slot 4 then fits at 3 through its own second spot.
        accepted = &_itemModel.SubTargetObject;
    }
    if (!accepted) return false;
    _currentTargetId = accepted->Id;
    _currentTargetObject = accepted->Target;
    // The find cannot miss, because Accepts has just found this id in the same list.
    ids.erase(std::find(ids.begin(), ids.end(), accepted->Id));
    return true;
}

void SubPuzzleDragableComponent::CompletePosition(std::function<void()> onComplete) {
    engine::GameObject* spot = _currentTargetObject.Get();
    // If the spot is gone, the part plays its pulses and ends where it was dropped.
    engine::Vec3 to = spot ? spot->GetTransform().Position() : GetTransform().Position();
    engine::Transform& t = GetTransform();
    _drop.Kill();
    _drop = engine::Sequence::Create(*this)
                .Append(engine::Tween::Scale(*this, t, 1.4f, kStep))
                .Append(engine::Tween::Scale(*this, t, 1.0f, kStep))
                .Append(engine::Tween::Scale(*this, t, 1.4f, kStep))
                .Append(engine::Tween::Scale(*this, t, 1.0f, kStep))
                .Append(engine::Tween::Move(*this, t, to, kStep))
                .OnComplete([this, onComplete = std::move(onComplete)] { AfterFit(onComplete); });
}

// The fit's last word may end the task, the step and (on demand) the station, all inside OnComplete; the slot
// object outlives this frame, so the rest still runs on it.
void SubPuzzleDragableComponent::AfterFit(const std::function<void()>& onComplete) {
    RestoreScale();
    SetColliderEnabled(false);
    GetGameObject().SetActive(false);
    SetMask(true);
    // Taken before the event, since ending the task may detach the slot from its module; held
    // weakly because the module itself may go.
    engine::WeakRef<AbstractModuleModel> module = StationLinks::Module(*this);
    OnComplete.Invoke(_currentTargetId);
    // If the event cleared the task, the slot's DragEnd has no handlers left and this call reaches
    // nobody.
    if (onComplete) onComplete();
    // Tests the height saved at pick-up, as the slot now stands on the car. A part taken from -3
    // brings the next one to the centre; one taken from any other height leaves the row as it is.
    if (_startLocalPos.y != kCentreY) return;
    ModuleComponentProvider* components = module ? module->ComponentProvider.Get() : nullptr;
    auto* task = components ? components->GetModuleComponent<SettingItemPointComponent>() : nullptr;
    if (task) task->SetPositionElement();
}

void SubPuzzleDragableComponent::ErrorPosition(std::function<void()> onComplete) {
    engine::Transform& t = GetTransform();
    _drop.Kill();
    engine::Sequence wobble = engine::Sequence::Create(*this);
    // The last turn to 0 leaves the part upright before it travels back.
    for (float angle : {-15.0f, 15.0f, -15.0f, 15.0f, 0.0f}) {
        wobble.Append(engine::Tween::LocalRotate(*this, t, {0, 0, angle}, kStep));
    }
    _drop = wobble.Append(engine::Tween::Move(*this, t, _startPos, kStep))
                .OnComplete([this, onComplete = std::move(onComplete)] {
                    RestoreScale();
                    // The broken list was not touched by the miss, so the part can be tried again
                    // as soon as it is back.
                    SetColliderEnabled(true);
                    SetMask(true);
                    if (onComplete) onComplete();
                });
}

void SubPuzzleDragableComponent::SetColliderEnabled(bool on) const {
    if (engine::Collider2D* collider = _itemModel.Collider.Get()) collider->SetEnabled(on);
}

void SubPuzzleDragableComponent::SetMask(bool insideShelf) const {
    if (engine::SpriteRenderer* icon = _itemModel.Icons.Get()) {
        icon->SetMaskInteraction(insideShelf ? engine::SpriteMaskInteraction::VisibleInside
                                             : engine::SpriteMaskInteraction::None);
    }
}

void SubPuzzleDragableComponent::RestoreScale() {
    engine::Transform& t = GetTransform();
    // Only x and y were saved at pick-up; z keeps its present value.
    t.SetLocalScale({_startSize.x, _startSize.y, t.LocalScale().z});
}

}  // namespace game
