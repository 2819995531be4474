#pragma once

#include <functional>

#include "engine/Core/Event.h"
#include "engine/Core/Vec.h"
#include "engine/Tween/TweenHandle.h"
#include "game/SystemCore/Scripts/Core/Module/BaseDraggableComponent.h"
#include "game/stations/bodywork/puzzle/ERemovableDragItemModel.h"

namespace game {

// A removable part on the car, pulled by the child's finger: let go 2 world units or more from where it was
// picked up, it becomes a dynamic body, gets its push once and falls; let go nearer, it glides back in 0.2 s and can
// be pulled again. Its collider stays off from the press on, so a part that came off takes no more touches.
class ESubDragComponent : public BaseDraggableComponent {
public:
    // Scene values
    // The force given once, the physics engine's default mode, to a part that comes off.
    engine::Vec2 _foreceBody;

    ERemovableDragItemModel ItemModels;

    // The part id, when the part comes off (before OnDragUp).
    engine::Event<int> OnComplete;
    // The part id, at the press.
    engine::Event<int> OnDragDown;
    // The part id and whether the part came off, at the release.
    engine::Event<int, bool> OnDragUp;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    void CompletePosition(std::function<void()> onComplete) override;
    void ErrorPosition(std::function<void()> onComplete) override;

    engine::Vec3 StartPos() const { return _startPos; }

protected:
    // Pulled at least 2 world units from the press.
    bool GetItemPosition() override;

private:
    engine::Vec3 _startPos;
    engine::Vec2 _startSize{1, 1};
    engine::TweenHandle _returnMove;
};

}  // namespace game
