#pragma once

#include "game/stations/cleaning/DirtPointsPart.h"

namespace game {

// The radiator wash's dirt on the car's RadiatorDirtPoints. The stages tint it (after which only water acts on a
// point), fade it clear and clear it; none lays it out, and nothing starts the part, so clearing never acts. Laid
// out, the points would take a scale in 1..1.35.
class SubRadiatorDirtSpawnComponent : public DirtPointsPart {
public:
    SubRadiatorDirtSpawnComponent()
        : DirtPointsPart({&ECreatStagePointComponent::RadiatorDirtPoints, {1, 1.35f}, false, true}) {}
};

}  // namespace game
