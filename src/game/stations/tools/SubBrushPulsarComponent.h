#pragma once

#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/tools/SubBrushDragComponent.h"

namespace game {

// The brush's idle pulse: it starts as soon as the stage asks (its first 1.5 s are a pause, while the brush still
// arrives), stops on a press or a tutorial hint and restarts at every release and at the end of a hint. Starting
// it while it runs leaves it running. A part that is off gives no pulse.
class SubBrushPulsarComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    float _size = 1.1f;

    void SetPulsar();
    // Stops the pulse and detaches from the handle; only after SetPulsar of a part in use.
    void EndPulsar();
    void Clear() override;

    void PulsarOn();
    void PulsarOff();
    void OnTutor();
    void OffTutor();

    bool IsPulsing() const { return _sequence.IsActive(); }

private:
    void Detach(SubBrushDragComponent& handle);

    engine::WeakRef<SubBrushDragComponent> _dragComponent;
    engine::Sequence _sequence;
};

}  // namespace game
