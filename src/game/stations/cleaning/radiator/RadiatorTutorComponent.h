#pragma once

#include "engine/Core/WeakRef.h"
#include "game/stations/cleaning/TutorRadiatorType.h"
#include "game/stations/cleaning/WashTutorComponent.h"

namespace game {

// The radiator wash's idle tutor: air gun and foam (the hand carries the tool, each with its own ghost hose of the
// set, SubTutorHoseRender) and water (the ghost jet from its path's own start); no shade.
class RadiatorTutorComponent : public WashTutorComponent {
public:
    RadiatorTutorComponent();

    void SetTutor(TutorRadiatorType type) { SetTutorStage(static_cast<int>(type)); }

private:
    void SetStageHose();

    engine::WeakRef<SubPistolDragComponent> _dragBubble;
    engine::WeakRef<SubPistolDragComponent> _dragAirGun;
    engine::WeakRef<SubPistolDragComponent> _dragPistol;
};

}  // namespace game
