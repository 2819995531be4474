#pragma once

#include <functional>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/EParentElementModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/VoiceKey.h"
#include "game/SystemCore/Scripts/Core/Utils/IdleWatch.h"
#include "game/stations/tools/SubTutorMoveComponent.h"
#include "game/stations/tools/TutorItemInfo.h"
#include "game/stations/tools/TutorStage.h"

namespace game {

class AudioSystemProvider;
class ToolHandle;

// The idle-tutor machine of the stations: a tutor is this machine with a table of stages (TutorStage), declared
// in its constructor in the order of its stage type's values, the type being the index into the table, into
// _item, into the mover's records and into the hint particles.
//
// A step arms its stage right after starting it (the tutor's SetTutor): every ghost is lowered, the stage's step
// component and tools are fetched, its first-time flag is read, and the step's OnComplete is given the stop
// handler. While armed, the tutor counts idle frames; after _timeBeforeShowing seconds without input the stage's
// show starts (ghosts raised, the tools' OnTutor, the hint line, the demonstration), any input stops it (ghosts
// lowered, the stage's release, the kit's parts stopped) and the count starts again. The step's goal runs the stop
// handler: the hint stops and the tutor stays disarmed until the next stage is armed.
class IdleTutorComponent : public AbstractModuleComponent {
public:
    // Seconds of the mover's wait before the hand starts along the path of a showing.
    static constexpr float kShowDelay = 0.5f;

    // Scene values
    engine::WeakRef<engine::GameObject> ParentContainer;
    float _timeBeforeShowing = 3;
    // The ghost tool of each stage.
    std::vector<TutorItemInfo> _item;

    // The tutor is armed.
    bool Play = false;

    // Stores the module and initialises the kit's parts with it.
    void Initialize(AbstractModuleModel* module) override;
    // Disarmed, every ghost lowered, the container hidden, the kit's parts cleared.
    void Clear() override;
    // Hides the container and ends the module's step.
    virtual void CompleteComponentLogic();
    // Stops the hint and disarms; the idle count starts again.
    void EndTutor();
    // Takes the group's object as the container, when given, and shows the container.
    void SetParentSetting(const EParentElementModel* parentContainer);

    void Update() override;

    // The stage's hint line, when the stage may speak.
    void Voice(VoiceKey key);
    // The current stage's ghost renderers (or only renderer `index`) fade to alpha 0.58 (enable) or 0 in 0.3 s.
    void ItemFade(bool enable, int index = -1);

    // The kit's operations on the current stage; a part the tutor does not have is skipped.
    void SetHose();
    void SetHint(std::function<void()> onComplete = {});
    void SetHintFade();
    void EndHint();
    // The hint particles of the current stage.
    void SetEffect();
    void EndEffect();
    void SetMove(float delay, std::function<void()> onBegin, std::function<void()> onComplete,
                 SubTutorMoveComponent::Items items, std::function<void(engine::Vec3)> drag);
    void SetRandomMove(float delay, engine::Transform* item, int index, std::function<void()> onBegin,
                       std::function<void()> onComplete, std::function<void(float)> drag);
    // The hand carries `tool` (none: the hand alone) along the stage's path after kShowDelay: `onBegin` as it
    // starts; at its end the hint fades and the effect ends.
    void ShowCarrying(engine::Transform* tool, std::function<void()> onBegin);
    // A tool handle the finger is not holding leaves the showing (its OffTutor); a held one is left to its drag.
    static void ReleaseTool(ToolHandle* handle);
    void SetStartPosition(const engine::Transform& trans);
    void SetStartPosition(float x, float y, float z, bool enable);
    void SetEndPosition(const engine::Transform& trans);
    void SetEndPosition(float x, float y, float z, bool enable);
    void EndMove();
    // The mover's current record := the current stage.
    void SetTutorIndex();

    bool ShowTutor() const { return _watch.Showing(); }
    float CurrentTime() const { return _watch.CurrentTime(); }
    bool TutorVoice() const { return _tutorVoice; }
    int StageType() const { return _type; }
    int StageCount() const { return static_cast<int>(_stages.size()); }
    // The declared stage, or null. Valid while the tutor lives.
    const TutorStage* Stage(int type) const;

protected:
    void DeclareStages(std::vector<TutorStage> stages) { _stages = std::move(stages); }
    // Arms the tutor for stage `type`; the tutors' SetTutor overloads call it.
    void SetTutorStage(int type);

    // The kit part registered on the tutor under exactly T, or null. Valid within the current call.
    template <class T>
    T* Part() const {
        SubModuleProvider* provider = _subProvider.Get();
        return provider ? provider->GetSubModuleComponent<T>() : nullptr;
    }
    // The station's component registered under exactly T, or null. Valid within the current call.
    template <class T>
    T* GetModuleComponent() const {
        AbstractModuleModel* module = _module.Get();
        ModuleComponentProvider* components = module ? module->ComponentProvider.Get() : nullptr;
        return components ? components->template GetModuleComponent<T>() : nullptr;
    }
    AbstractModuleModel* Module() const { return _module.Get(); }
    // Fetched when a stage is armed; null before. Valid within the current call.
    AudioSystemProvider* AudioSystem() const;
    // The current stage's ghost tool, or null.
    const TutorItemInfo* CurrentItem() const;
    // Renderer `renderer` of the current stage's ghost tool to OrderItemMax + `offset`.
    void RaiseItem(int renderer, int offset);

    // A callback for other objects to keep (the mover's pass callbacks, a step's OnComplete): it does nothing
    // once this tutor is gone.
    std::function<void()> Guarded(std::function<void()> fn);
    template <class Arg>
    std::function<void(Arg)> Guarded(std::function<void(Arg)> fn) {
        return [self = engine::WeakRef<IdleTutorComponent>(this), fn = std::move(fn)](Arg arg) {
            if (self.Get() && fn) fn(arg);
        };
    }

    // The carry demonstration of the pick-a-part stages: from `item` along the stage's path with ghost `ghost`
    // following the hand; each pass fades ghost `fade` (every ghost for -1) in and brings the cat hand, and at
    // its end fades it out and takes the hand away. `drag` (may be empty) gets the eased path parameter.
    void ShowCarry(engine::Transform* item, int ghost, int fade, std::function<void(float)> drag = {});

    void TutorPlay();
    void TutorStop();

private:
    void LowerAll();
    SubTutorMoveComponent* Mover() const { return Part<SubTutorMoveComponent>(); }

    std::vector<TutorStage> _stages;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    IdleWatch _watch;
    int _type = 0;
    bool _tutorVoice = false;
};

}  // namespace game
