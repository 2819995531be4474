#pragma once

#include <functional>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// What the three conveyors share (the wheel's, the gears' and the bottles'): a conveyor object that slides in from
// an off-screen point to its working point and back out, both moves single world-position tweens of the tween
// library's default ease. A new slide does not stop one still running, so the last one started is the one Clear
// kills. IsUsed on means the conveyor animates; off, it is put in place at once.
class ConveyorSlide : public AbstractSubModuleComponent {
public:
    static constexpr float kSlideTime = 0.5f;

    // Scene values
    engine::WeakRef<engine::GameObject> _conveyor;
    // The off-screen point and the working point.
    engine::WeakRef<engine::Transform> _startTrans;
    engine::WeakRef<engine::Transform> _targetTrans;

    // On: the running slide is killed, the conveyor goes back to _startTrans and is hidden. Off: nothing.
    void Clear() override;

    // The slide started last; for tests.
    const engine::Sequence& RunningSequence() const { return _sequence; }

protected:
    // Shows the conveyor. On: from _startTrans to _targetTrans over `duration`, then onComplete (when given) from
    // the sequence's completion, also for a duration of 0. Off: at _targetTrans at once, and onComplete inside the
    // call.
    void SlideIn(std::function<void()> onComplete, float duration);
    // On: back to _startTrans over kSlideTime; at the end the conveyor is hidden, then onComplete. Off: nothing,
    // and onComplete is never called.
    void SlideOut(std::function<void()> onComplete);
    void HideConveyor();

    engine::Sequence _sequence;
};

}  // namespace game
