#pragma once

#include "game/stations/cleaning/DirtPointsPart.h"

namespace game {

// The windshield dirt on the car's WindShieldDirtPoints, at a scale in 1..1.35. Laying it out does not start the
// part, so its Clear clears only after StartModule.
class SubDirtSpawnComponent : public DirtPointsPart {
public:
    SubDirtSpawnComponent()
        : DirtPointsPart({&ECreatStagePointComponent::WindShieldDirtPoints, {1, 1.35f}, false, false}) {}
};

}  // namespace game
