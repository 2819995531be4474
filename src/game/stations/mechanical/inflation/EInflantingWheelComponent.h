#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

class EPumpCatModel;

// The car's flat wheel at the inflation station: which wheel it is, the pump scene shown beside the car while the
// station runs, the cat pump, and the car's tilt. The flat wheel leans the car (and its copy in the station view)
// over by _rotate; each pump stroke overshoots back by two fifths of the tilt and settles one fifth further, so
// five strokes level the car.
class EInflantingWheelComponent : public AbstractEntityComponent {
public:
    // Scene values
    engine::WeakRef<engine::GameObject> PumpTarget;
    engine::WeakRef<EPumpCatModel> CatPump;
    // The flat wheel is the right one; false: the left.
    bool Right = true;
    // The car and its copy in the station view, tilted together.
    engine::WeakRef<engine::Transform> _rotateCar;
    engine::WeakRef<engine::Transform> _rotateFrameCar;
    // Degrees about z.
    float _rotate = 0;

    float Rotate() const { return _rotate; }

    // Both transforms take the car's current angles with _rotate added about z, at once.
    void RotationCar();
    // One stroke: from the car's current angle z to z - 2/5 of the tilt over 0.2 s (in-sine), then to z - 1/5 of
    // it over 0.4 s (out-sine), both transforms together and keeping their x and y angles. The angle is driven
    // numerically, so a stroke crosses 0 and 360 without turning the long way.
    void RotateAnimationCar();

private:
    void SetAngle(float z) const;

    engine::Sequence _sequence;
};

}  // namespace game
