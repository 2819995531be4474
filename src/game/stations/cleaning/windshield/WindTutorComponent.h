#pragma once

#include "engine/Core/WeakRef.h"
#include "game/stations/cleaning/WashTutorComponent.h"
#include "game/stations/cleaning/WindModuleType.h"

namespace game {

// The windshield wash's idle tutor: foam (the hand carries the foam pistol, its ghost hose shown) and water (the
// ghost jet from a live windshield microbe); no shade.
class WindTutorComponent : public WashTutorComponent {
public:
    WindTutorComponent();

    void SetTutor(WindModuleType type) { SetTutorStage(static_cast<int>(type)); }

private:
    engine::WeakRef<SubPistolDragComponent> _dragBubble;
    engine::WeakRef<SubPistolDragComponent> _dragPistol;
};

}  // namespace game
