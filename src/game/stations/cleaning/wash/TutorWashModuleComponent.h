#pragma once

#include "engine/Core/WeakRef.h"
#include "game/stations/cleaning/WashModuleComponentType.h"
#include "game/stations/cleaning/WashTutorComponent.h"

namespace game {

// The body wash's idle tutor: foam (the hand carries the foam pistol, its ghost hose shown), brush (the ghost brush
// fades in and spins) and water (the ghost jet from a live wash microbe); every pass lays the shade.
class TutorWashModuleComponent : public WashTutorComponent {
public:
    TutorWashModuleComponent();

    void SetTutor(WashModuleComponentType type) { SetTutorStage(static_cast<int>(type)); }

private:
    engine::WeakRef<SubPistolDragComponent> _dragBubble;
    engine::WeakRef<SubBrushDragComponent> _dragBrush;
    engine::WeakRef<SubPistolDragComponent> _dragPistol;
};

}  // namespace game
