#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"

namespace game {

class AudioSystemProvider;
class ERemovableWheelComponent;
class SubDraggableWrenchComponent;

// The wheel station's second task: the close-up window slides in, the wrench goes onto the first bolt, and each
// bolt is unscrewed with one counter-clockwise turn; the bolt flies off and the bolt group turns the next bolt to
// the wrench (to 90, then 90 + k x _rotateOffset). After the last bolt the wrench goes home (1.3 s) and the step
// ends; the window stays open. The jack copy is posed from the jack step when that step ran here (Play set).
class RemovableWheelComponent : public AbstractModuleComponent {
public:
    // Scene values
    // The bolt group's added angle for every bolt after the second.
    float _rotateOffset = 90;
    engine::WeakRef<engine::ParticleSystem> _effect;

    // Called once when the last bolt is off and the wrench is home; the wheel tutorial assigns it.
    engine::Callback<> OnComplete;
    // Set when the step starts, and never cleared: the later steps read it.
    bool Play = false;

    void Initialize(AbstractModuleModel* module) override;
    void StartComponent();
    SubDraggableWrenchComponent* GetDrag() const;
    // The wrench's handlers are removed, the bolt group turned back (when a car was fetched), the count reset and
    // every part cleared. A wrench approach or return still under way is killed.
    void Clear() override;

    void VoiceBegine();
    void RotateTargetGroup();
    void BoltFly();
    void CompleteComponentLogic();

    int BoltsDone() const { return _countRemoveBolt; }
    float NextGroupAngle() const { return _rotate; }

private:
    template <class T>
    T* Part() const;
    ERemovableWheelComponent* Window() const;
    engine::GameObject* Bolt(int index) const;
    int BoltCount() const;
    void PoseJackCopy();
    void OnWindowArrived();
    void ReturnWrench();

    int _countRemoveBolt = 0;
    float _rotate = 90;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    engine::Sequence _sequence;
};

}  // namespace game
