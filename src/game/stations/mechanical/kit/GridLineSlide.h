#pragma once

#include <functional>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The row of offered items on a conveyor, which slides into view: one local move of the tween library's default
// ease to _movePosition, from wherever the row stands. The wheel's and the engine's rows
// (SubWheelMoveGridLineComponent, SubMoveGridLineComponent) are alike.
class GridLineSlide : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::Transform> _lineContent;
    // Local positions: where the row rests between runs, and where it slides to.
    engine::Vec3 _startPosition;
    engine::Vec3 _movePosition;
    // Seconds of the slide.
    float _moveSpeed = 1;

    // On: a slide still under way is killed (its callback never runs) and a new one starts; onComplete (when
    // given) comes at its end. Off: the row is put at _movePosition and onComplete runs inside the call.
    virtual void MoveGridLine(std::function<void()> onComplete);
    // On or off: a slide under way is killed and the row goes back to _startPosition.
    void Clear() override;

    // The running slide; for tests.
    const engine::Sequence& RunningSequence() const { return myAnimate; }

private:
    engine::Sequence myAnimate;
};

}  // namespace game
