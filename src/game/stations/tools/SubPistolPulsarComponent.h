#pragma once

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"

namespace game {

// The idle hint of a resting pistol-type tool: a scale pulse and a slow bob of its handle, started whenever the
// handle reaches its working position (arrival, end of a flight back) or a tutorial hint ends, stopped by a press
// or a tutorial hint. A pulse or bob that already runs is left running, so a hint ending while the tool is on its
// way leaves no second loop behind. A part that is off gives no hint.
class SubPistolPulsarComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    // The resting point; its height is the bottom of the bob.
    engine::WeakRef<engine::Transform> _startTrans;
    float _amplitude = 0.3f;
    engine::Vec3 _size{1.15f, 1.15f, 1};
    bool _pulse = true;
    bool _fly = true;

    void SetPulsar();
    void EndPulsar();
    void Clear() override;

    // Handlers of the handle's events.
    void AnimationPistol();
    void DisableAnimation();
    void TutorOn();
    void TutorOff();

    bool IsPulsing() const { return _sizeSequence.IsActive(); }
    bool IsBobbing() const { return _sequence.IsActive(); }

private:
    void ScaleSizePistol();
    void AmplitudePistol();
    void KillBoth();

    engine::WeakRef<SubPistolDragComponent> _dragComponent;
    engine::Sequence _sequence;
    engine::Sequence _sizeSequence;
    float _amplitudeY = 0;
    float _startY = 0;
};

}  // namespace game
