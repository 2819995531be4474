#pragma once

#include <functional>

#include "engine/Core/Event.h"
#include "engine/Core/Vec.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TweenHandle.h"
#include "game/SystemCore/Scripts/Core/Module/BaseDraggableComponent.h"
#include "game/stations/bodywork/puzzle/DraggableItemModel.h"

namespace game {

// One shelf slot offering a new part. Dropped within 10.4 world units of its spot while that spot is empty (a
// wheel: else of its second spot) it pulses and glides onto the spot in 1.0 s and hides; otherwise it wobbles and
// glides back in 1.2 s. The spot's id leaves the car's broken list at the drop, before the animation.
class SubPuzzleDragableComponent : public BaseDraggableComponent {
public:
    // Scene values
    DraggableItemModel _itemModel;

    // Each with the id of the slot's main spot.
    engine::Event<int> DragStart;
    engine::Event<int> DragEnd;
    // The id of the spot filled, at the end of the fit.
    engine::Event<int> OnComplete;

    // The local position (0, 0, 0), hidden, events emptied; a drop or drag animation under way is killed.
    void Clear() override;
    // Offers the part: its spot, its icon, its type, a wheel's second spot, the icon resize; the slot is shown
    // with its collider off.
    void SetDragModel(const ETargetDragItemModel& dragModel) override;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    void CompletePosition(std::function<void()> onComplete) override;
    void ErrorPosition(std::function<void()> onComplete) override;

    const DraggableItemModel& GetItemModel() const { return _itemModel; }
    void SetColliderEnabled(bool on) const;
    int CurrentTargetId() const { return _currentTargetId; }

protected:
    bool GetItemPosition() override;
    void SetDragSize() override;

private:
    bool Accepts(const SubTargetModel& target, std::vector<int>& brokenId) const;
    void SetMask(bool insideShelf) const;
    void RestoreScale();
    void SecondSpot(int id);
    void AfterFit(const std::function<void()>& onComplete);

    engine::Vec3 _startLocalPos;
    engine::Vec3 _startPos;
    engine::Vec2 _startSize{1, 1};
    int _currentTargetId = -1;
    engine::WeakRef<engine::GameObject> _currentTargetObject;
    engine::TweenHandle _dragSize;
    engine::Sequence _drop;
};

}  // namespace game
