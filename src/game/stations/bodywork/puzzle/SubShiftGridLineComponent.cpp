/*
 * Picks one of the broken ids at random, finds a shown slot serving it and glides that slot to the
 * centre, with its collider off until it arrives. One sequence handle is shared by all glides, so
 * a new glide or Clear kills the one before.
 */
#include "game/stations/bodywork/puzzle/SubShiftGridLineComponent.h"

#include <algorithm>

#include "engine/Services/Random.h"
#include "engine/Tween/Tween.h"
#include "game/stations/bodywork/puzzle/SubPuzzleDragableComponent.h"

namespace game {

namespace {

constexpr float kGlideSeconds = 0.5f;

SubPuzzleDragableComponent* ServingSlot(const std::vector<engine::WeakRef<AbstractSubModuleComponent>>& slots, int id) {
    for (const auto& ref : slots) {
        auto* slot = dynamic_cast<SubPuzzleDragableComponent*>(ref.Get());
        // A hidden slot is passed over even when its model still names the id.
        if (!slot || !slot->GetGameObject().ActiveSelf()) continue;
        const DraggableItemModel& model = slot->GetItemModel();
        if (model.TargetObject.Id == id || model.SubTargetObject.Id == id) return slot;
    }
    return nullptr;
}

}  // namespace

void SubShiftGridLineComponent::ShiftElementGrid(const std::vector<engine::WeakRef<AbstractSubModuleComponent>>& slots,
                                                 const std::vector<int>& ids) {
    if (ids.empty()) return;
    auto smallest = std::min_element(ids.begin(), ids.end());
    int from = static_cast<int>(smallest - ids.begin());
    // With ids {5, 2, 7} the smallest sits at index 1, so index 1 or 2 is drawn: 2 or 7 can come
    // up, 5 cannot. The upper bound is exclusive, which keeps the index inside the vector.
    int chosen = ids[static_cast<size_t>(engine::Random::Range(from, static_cast<int>(ids.size())))];
    SubPuzzleDragableComponent* slot = ServingSlot(slots, chosen);
    if (!slot) return;
    slot->SetColliderEnabled(false);
    // The weak reference lets the callback skip a slot destroyed during the glide.
    MoveAnimation(slot->GetGameObject(), [ref = engine::WeakRef<SubPuzzleDragableComponent>(slot)] {
        if (SubPuzzleDragableComponent* moved = ref.Get()) moved->SetColliderEnabled(true);
    });
}

void SubShiftGridLineComponent::MoveAnimation(engine::GameObject& obj, std::function<void()> onComplete) {
    _glide.Kill();
    _glide = engine::Sequence::Create(*this)
                 .Append(engine::Tween::LocalMove(*this, obj.GetTransform(), _centerPos, kGlideSeconds))
                 .OnComplete([onComplete = std::move(onComplete)] {
                     // Calling an empty std::function would throw, and callers may pass none.
                     if (onComplete) onComplete();
                 });
}

void SubShiftGridLineComponent::Clear() {
    _glide.Kill();
    _glide = {};
}

}  // namespace game
