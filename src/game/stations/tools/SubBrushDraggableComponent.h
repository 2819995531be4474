#pragma once

#include <functional>

#include "engine/Input/PointerEvent.h"
#include "engine/Tween/TweenHandle.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ETargetDragItemModel.h"

namespace game {

// Base of the brush handle, shaped like the drag base of the other tools: the pointer-drag handler is the follow
// step, which slides the brush along x to the finger over _timeMove (keeping its own height and depth); the
// pointer-up handler stops that slide. Everything else does nothing.
class SubBrushDraggableComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    float _timeMove = 0.1f;

    void Clear() override {}
    virtual void SetDragModel(const ETargetDragItemModel& /*dragModel*/) {}

    void OnPointerDown(const engine::PointerEvent& /*event*/) override {}
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    virtual bool GetItemPosition() { return true; }
    virtual void CompletePosition(std::function<void()> /*onComplete*/) {}
    virtual void ErrorPosition(std::function<void()> /*onComplete*/) {}

protected:
    virtual void SetDragSize() {}
    void KillFollow() { _sequence.Kill(); }

    // The follow slide.
    engine::TweenHandle _sequence;
};

}  // namespace game
