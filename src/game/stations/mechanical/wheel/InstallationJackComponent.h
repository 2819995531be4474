#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"

namespace game {

class AudioSystemProvider;
class SubDraggableJackComponent;
class SubMoveJackComponent;
class SubTapToPumpJackComponent;

// The wheel station's first task: the jack rolls in, the child drags it under the car, then pumps its arm; each
// pump lifts the car. The step ends after _countStage stages (the jack in place, then the last pump): it takes the
// dimming away, raises OnComplete, hides the jack and sends the car's station picture away while the module
// already starts the next step. The later wheel steps copy the jack's pose from here (GetJackUpPos, GetTubeScale,
// GetRotateJackWheel) when Play is set.
class InstallationJackComponent : public AbstractModuleComponent {
public:
    // Scene values
    int _countStage = 2;
    engine::WeakRef<SubMoveJackComponent> _jackMovable;

    // Called once when the step's goal is reached; the wheel tutorial assigns it.
    engine::Callback<> OnComplete;
    // Set when the step starts, and never cleared: the later steps read it.
    bool Play = false;

    void Initialize(AbstractModuleModel* module) override;
    void StartComponent();
    // One stage done: the jack in place starts the pumping, the last stage ends the step.
    void CompleteComponentLogic();
    // The first-time voice: 0 for the jack install, any other value for the pump.
    void VoiceBegine(int type);
    void UseDraggableComponent();
    void UsePumpJackComponent();
    // The roll-in stops (the child grabbed the jack).
    void EndMove();
    SubDraggableJackComponent* GetJack() const;
    SubTapToPumpJackComponent* GetPumpJack() const;
    // The pose a later step's jack copy takes: the top plate's local position, the lines' local scale and
    // trolley wheel 0's Euler angles.
    engine::Vec3 GetJackUpPos() const;
    engine::Vec3 GetTubeScale() const;
    engine::Vec3 GetRotateJackWheel() const;
    void Clear() override;

    int StagesLeft() const { return _count; }

private:
    template <class T>
    T* Part() const;
    void EndStep();

    int _count = 0;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    engine::WeakRef<engine::Transform> _entity;
    engine::WeakRef<engine::Transform> _frameParent;
    engine::WeakRef<engine::Transform> _frame;
    engine::Sequence _sequence;
};

}  // namespace game
