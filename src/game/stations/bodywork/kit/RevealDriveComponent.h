#pragma once

#include "engine/Core/Vec.h"
#include "game/visit/Move/MoveAnimationComponent.h"

namespace game {

// The car drive of the bodywork stations that drive the car in and out themselves: the car is put at
// _startPosition, then each drive moves it to its target in _movableSpeed seconds, linearly, spinning its wheels
// when chosen, and ends the station's step on arrival. Unlike the visit's move-in it shows and hides no car view,
// and nothing keeps the drive: the station cannot stop it. The spins stop on arrival, at StopRotationAnimation or
// at Clear.
class RevealDriveComponent : public MoveAnimationComponent {
public:
    // Scene values
    // Where each run's car starts (world).
    engine::Vec3 _startPosition;

    void MoveEntityToStartPosition();
    void MoveAnimation() override;
    // The group's child elements 3 (left wheel) and 2 (right wheel) spin in the next drive when `isRotating`.
    void SetSettingsAnimation(const EParentElementModel& parentContainer, bool isRotating) override;
    // The target back to (0, 0, 0), the spins stopped, then the station's CompleteComponents().
    void CompleteComponentLogic() override;
};

}  // namespace game
