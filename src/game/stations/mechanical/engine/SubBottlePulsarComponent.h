#pragma once

#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

class AudioSystemProvider;
class SubBottleDraggableComponent;

// The fluids task's idle pulse hint and bottle sounds. The hint rests on one bottle picked at random among those
// not yet dropped on their filler: a 1.5 s rest, then two swells by _size (2.3 s eased in-out sine as a whole),
// looped on that bottle until a bottle is grabbed or the idle tutorial shows its hand; when it resumes it picks
// again. With every bottle dropped it stops. IsUsed off: no hint and no bottle sounds.
class SubBottlePulsarComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    // The pulse factor per axis.
    engine::Vec3 _size{1.15f, 1.15f, 1};
    std::vector<engine::WeakRef<SubBottleDraggableComponent>> _bottleDrags;

    // Takes the audio system; on, records each bottle's scale, hooks the hint and sound handlers, and starts.
    void SetPulsar();
    void AnimationBottle();
    // The cycle killed, the pick forgotten and every bottle back to its recorded scale.
    void DisableAnimation();
    void TutorOn();
    void TutorOff();
    // The recorded scales forgotten, then DisableAnimation (which then restores nothing).
    void EndPulsar();
    // On: every handler SetPulsar hooked removed, the cycle killed and the recorded scales forgotten, so a later
    // run records the bottles' scales afresh.
    void Clear() override;

    int Current() const { return _count; }
    bool IsPulsing() const { return _sizeSequence.IsActive(); }
    int GoodDrops() const { return _bottleEnd; }
    size_t RecordedSizes() const { return _startSize.size(); }

private:
    void Picked();
    void WrongDrop();
    void GoodDrop();

    std::vector<engine::Vec3> _startSize;
    engine::Sequence _sizeSequence;
    int _count = 0;
    int _bottleEnd = 0;
    bool _end = false;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
};

}  // namespace game
