#pragma once

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

class EHoseInflatingDragComponent;

// The resting hose's hint, a part of the docking step: the hose picture pulses (twice to _size and back, then a
// rest) and the hose floats up by _amplitude and down, each while its switch is on. A press or the tutorial's
// OnTutor stops both; the end of a wrong drop's return or OffTutor starts them again. A stopped pulse leaves the
// picture at scale 1 and a stopped float leaves the hose where the hint found it. With IsUsed off SetPulsar,
// TutorOn, TutorOff, EndPulsar and Clear do nothing.
class SubPulsarHoseWheelComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    float _amplitude = 0.15f;
    engine::Vec3 _size{1.1f, 1.1f, 1};
    bool _pulse = true;
    bool _fly = true;

    // Takes the car's hose and its picture and their rest, hooks the hint to the hose's events and starts it.
    void SetPulsar();
    void EndPulsar();
    void AnimationPistol();
    void ScaleSizePistol();
    void AmplitudePistol();
    void TutorOn();
    void TutorOff();
    void DisableAnimation();
    // Both stopped and the four handlers unhooked from the hose.
    void Clear() override;

    bool Pulsing() const { return _sizeSequence.IsActive(); }
    bool Floating() const { return _sequence.IsActive(); }

private:
    void KillBoth();

    engine::WeakRef<EHoseInflatingDragComponent> _dragComponent;
    engine::WeakRef<engine::Transform> _hose;
    engine::Sequence _sequence;
    engine::Sequence _sizeSequence;
    engine::Vec3 _startPos;
    float _amplitudeY = 0;
    float _startY = 0;
};

}  // namespace game
