#pragma once

#include "game/stations/cleaning/DirtPointsPart.h"

namespace game {

// The windshield wash's dirt on the car's WindShieldDirtPoints: laid out with the foam at a scale in 0.9..1.15
// (which starts the part), tinted when the water stage starts, faded clear at its goal and cleared after the water
// pistol has left.
class SubWindDirtSpawnComponent : public DirtPointsPart {
public:
    SubWindDirtSpawnComponent()
        : DirtPointsPart({&ECreatStagePointComponent::WindShieldDirtPoints, {0.9f, 1.15f}, true, false}) {}
};

}  // namespace game
