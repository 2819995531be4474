#pragma once

#include "game/stations/bodywork/kit/RevealDriveComponent.h"

namespace game {

// The paint station's car drive (RevealDriveComponent): each run's car starts off-screen to the left.
class PaintMoveComponent : public RevealDriveComponent {
public:
    PaintMoveComponent() { _startPosition = {-18.83f, 0, 0}; }
};

}  // namespace game
