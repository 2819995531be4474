#pragma once

#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

class AudioSystemProvider;
class SubGearsDraggableComponent;

// The new-gears task's idle pulse hint and drag sounds. The hint visits the shown conveyor gears in list order, one
// 2.3 s cycle each (a 1.5 s rest, then two swells by _size, eased in-out sine as a whole), skipping hidden (seated)
// gears and stopping by itself once every gear is hidden. A grab pauses it (every gear back to its recorded
// scale), a release resumes it; the idle tutorial's OnTutor and OffTutor do the same. IsUsed off: no hint and no
// pick, error or placement sounds.
class SubGearsPulsarComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    // The pulse factor per axis.
    engine::Vec3 _size{1.15f, 1.15f, 1};
    // The conveyor gears.
    std::vector<engine::WeakRef<SubGearsDraggableComponent>> _gearDrags;

    // Takes the audio system; on, records each gear's scale, hooks the hint and sound handlers, and starts.
    void SetPulsar();
    // From the gear the hint is on, the first shown gear gets the next cycle.
    void AnimationGears();
    // The cycle killed and every gear back to its recorded scale.
    void DisableAnimation();
    void TutorOn();
    void TutorOff();
    // The recorded scales forgotten, then DisableAnimation (which then restores nothing).
    void EndPulsar();
    // On: every handler SetPulsar hooked is removed, the cycle killed, the recorded scales forgotten and the search
    // reset, so a later run starts on its first shown gear from the gears' new scales.
    void Clear() override;

    int Current() const { return _count; }
    bool IsPulsing() const { return _sizeSequence.IsActive(); }
    size_t RecordedSizes() const { return _startSize.size(); }

private:
    void StartCycle(SubGearsDraggableComponent& gear, engine::Vec3 s);
    void NextGear();
    void Picked();
    void WrongDrop();
    void Seated();

    std::vector<engine::Vec3> _startSize;
    engine::Sequence _sizeSequence;
    int _count = 0;
    int _end = 0;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
};

}  // namespace game
