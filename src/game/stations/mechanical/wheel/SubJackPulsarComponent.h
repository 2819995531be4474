#pragma once

#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

class SubDraggableJackComponent;

// The idle pulse on the jack's drag handle: a 2.8 s cycle (wait 0.5 s, swell to _size and back twice in 0.2 s
// steps, rest 1.5 s), over and over. It pauses while the handle is held or the tutorial hints, comes back on
// release and when the tutorial's hint ends, and is removed when the jack is in place. Killing it brings the
// handle back to scale 1 over 0.2 s.
class SubJackPulsarComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    float _size = 1.1f;

    // In use: takes the step's draggable jack, starts the pulse and follows the jack's events.
    void SetPulsar();
    void PulsarOn();
    void PulsarOff();
    void TutorOn();
    void TutorOff();
    void EndPulsar();
    // In use: the pulse stops and the jack's events are no longer followed.
    void Clear() override;

private:
    engine::WeakRef<SubDraggableJackComponent> _dragComponent;
    engine::Sequence _sequence;
};

}  // namespace game
