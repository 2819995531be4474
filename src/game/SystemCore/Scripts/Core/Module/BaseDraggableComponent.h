#pragma once

#include <functional>

#include "engine/Input/PointerEvent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ETargetDragItemModel.h"

namespace game {

// Base of every part the child drags. The engine calls the pointer handlers for the part's own 2D collider: down
// when the pointer goes down on it, drag every frame while that pointer is held, up when it is released.
class BaseDraggableComponent : public AbstractSubModuleComponent {
public:
    void Clear() override {}
    virtual void SetDragModel(const ETargetDragItemModel& /*dragModel*/) {}

    void OnPointerDown(const engine::PointerEvent& /*event*/) override {}
    // Follows the pointer on the z = 0 plane: no offset, no bound.
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& /*event*/) override {}

    // The success and error paths of a drop; they call onComplete when their animation ends (the base never does).
    virtual void CompletePosition(std::function<void()> /*onComplete*/) {}
    virtual void ErrorPosition(std::function<void()> /*onComplete*/) {}

protected:
    // The drop test: is the part over its goal.
    virtual bool GetItemPosition() { return true; }
    // The part's size while it is dragged.
    virtual void SetDragSize() {}
};

}  // namespace game
