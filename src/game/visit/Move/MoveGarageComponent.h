#pragma once

#include "engine/Core/Vec.h"
#include "engine/Tween/Sequence.h"
#include "game/visit/Move/MoveAnimationComponent.h"

namespace game {

// The car move-in with a camera move: a third of the way into the drive the main camera moves to its own target,
// and the step ends 5 s after the car has arrived. The camera is not moved back.
class MoveGarageComponent : public MoveAnimationComponent {
public:
    // How long the car stands after arriving before the step ends.
    static constexpr float ArrivalWaitSeconds = 5;

    // Scene values
    engine::Vec3 _moveCameraPosition;
    float _movableCameraSpeed = 1;

    // Kills the camera move too.
    void Clear() override;
    void MoveAnimation() override;

private:
    engine::Sequence _cameraSequence;
};

}  // namespace game
