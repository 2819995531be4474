#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "game/stations/mechanical/wheel/TutorRemoveType.h"
#include "game/stations/tools/IdleTutorComponent.h"

namespace game {

class EBoltHoleComponent;
class EDiscardWhellDragModel;
class ENewWheelDragComponent;
class SubBoltDragComponent;
class SubDraggableJackComponent;
class SubDraggableWrenchComponent;
class SubTapToPumpJackComponent;

// The wheel station's idle tutorial, on the stations' idle-tutor machine, with the five stages of TutorRemoveType.
// The jack stage has two phases: a ghost jack with spinning wheels glides under the car until the real jack is in
// place, then the paw taps the pump; each phase speaks under its own first-time flag ("InstalJackRemove",
// "PumpJackRemove"). The wrench stage turns a ghost wrench under the paw; the old wheel, new wheel and bolt stages
// carry a ghost along the mover's path from the real item. A stage with nothing left to show skips the showing; a
// stopped showing fades its ghosts out where they stand.
class RemoveTutorComponent : public IdleTutorComponent {
public:
    // Scene values
    // The ghost old wheel shrinks to this on its way to the chest.
    engine::Vec3 _sizeDiscardWheel{0.5f, 0.5f, 0.5f};

    RemoveTutorComponent();

    // Arms the stage `type` of the current step.
    void SetTutor(TutorRemoveType type);
    // Drops the hooks on the jack, then the machine's clear. The jack's phase is kept.
    void Clear() override;

    using IdleTutorComponent::Voice;
    // `key` when the phase's flag allows it: `first` the stage's own flag, else the pump's.
    void Voice(VoiceKey key, bool first);
    void SetRotateKey(engine::Transform* trans, float delay, std::function<void()> onBegin,
                      std::function<void()> onComplete);
    void EndRotateKey();
    void RotateWheel();
    // The jack is in place: from the next showing on, the jack stage demonstrates the pump.
    void NewJackStep();
    void SetWheelDiscardScale(float t);
    void SetNewWheelScale(float t);
    void SetBoltDownScale(float u);

    bool FirstJackStep() const { return _firstJackStep; }

private:
    TutorStage JackStage();
    TutorStage WrenchStage();
    TutorStage BrokenWheelStage();
    TutorStage NewWheelStage();
    TutorStage BoltStage();
    void ShowJack();
    void ReleaseJack();
    // Ghost renderer `index` of the current stage, or null.
    engine::SpriteRenderer* Ghost(int index) const;
    void ShowGhosts(bool show) const;
    // The unplaced bolts, in row order.
    std::vector<SubBoltDragComponent*> OpenBolts() const;
    // The pass callbacks of a ghost item demonstration.
    std::function<void()> PassBegin();
    std::function<void()> PassEnd();

    engine::WeakRef<SubDraggableJackComponent> _jackDrag;
    engine::WeakRef<SubTapToPumpJackComponent> _tapToPump;
    engine::WeakRef<SubDraggableWrenchComponent> _wrenchDrag;
    engine::WeakRef<EDiscardWhellDragModel> _discardWheelDrag;
    engine::WeakRef<ENewWheelDragComponent> _newWheelDrag;
    std::vector<engine::WeakRef<SubBoltDragComponent>> _bolts;
    std::vector<engine::WeakRef<EBoltHoleComponent>> _hole;
    bool _firstJackStep = true;
    // The showing under way demonstrates the pump.
    bool _showingPump = false;
    bool _tutorVoiceSecond = false;
    engine::Vec3 _sizeNewWheel;
    engine::WeakRef<engine::Transform> _targetWheel;
    engine::WeakRef<engine::Transform> _jackTargetEnd;
    engine::WeakRef<engine::Transform> _jackTargetStart;
};

}  // namespace game
