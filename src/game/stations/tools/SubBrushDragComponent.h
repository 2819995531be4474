#pragma once

#include <functional>

#include "game/stations/tools/SubBrushDraggableComponent.h"
#include "game/stations/tools/ToolHandle.h"

namespace game {

// The brush handle. A press where the brush rests starts scrubbing there (the brush does not jump to the finger);
// while held the brush follows the finger along x only; the release flies it back to StartPos over
// _timeRestartPosition. A press that began over a UI element is ignored until its release. A drag on a locked
// brush stops its follow and its flight back and clears Drag.
class SubBrushDragComponent : public SubBrushDraggableComponent, public ToolHandle {
public:
    // Scene values
    float _timeRestartPosition = 0.3f;

    // Parks the brush at local (17, 0, 1), collider off, its follow and flight back stopped.
    void Clear() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    // 2 units or more away from StartPos.
    bool GetItemPosition() override;
    // Raises OnComplete.
    void CompletePosition(std::function<void()> onComplete) override;
    // The flight back to StartPos.
    void ErrorPosition(std::function<void()> onComplete) override;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
