#pragma once

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"

namespace game {

// The idle pulse of the water pistol's body. Unlike the other pistols' it starts at once and restarts at every
// release of the aiming point, not when the point has flown back; a press or a tutorial hint stops it, the end of
// the hint restarts it. A part that is off gives no pulse.
class SubWaterPistolPulsarComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::Transform> _pistolTrans;
    float _size = 1.15f;

    void SetPulsar();
    void EndPulsar() { Clear(); }
    void Clear() override;

    // Restarts the pulse from its beginning.
    void PulsarOn();
    void PulsarOff();
    void TutorOn();
    void TutorOff();

    bool IsPulsing() const { return _sequence.IsActive(); }

private:
    engine::WeakRef<SubPistolDragComponent> _dragComponent;
    engine::Sequence _sequence;
};

}  // namespace game
