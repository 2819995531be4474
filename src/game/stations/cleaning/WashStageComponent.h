#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/TypeRegistry.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/EParentElementModel.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/VoiceKey.h"
#include "game/stations/cleaning/MicrobeInfo.h"
#include "game/visit/StageServices.h"

namespace game {

class AudioSystemProvider;
class ToolHandle;

// What every stage of a wash station shares: one tool task on the client car, started by its station's step and
// ending that step (CompleteComponentLogic) once the tool has left. The stage reaches its tool through the parts
// of its _subProvider, the car and the other stages through its module.
//
// A stage's start, its hit counting and its finish are its own; this base gives the pieces they are built of: the
// start's bookkeeping, the first-time voice hint, the goal count, the goal callback and the reset.
class WashStageComponent : public AbstractModuleComponent {
public:
    // Fired once per run when the stage's goal is reached; the station's idle tutor assigns its stop handler here.
    // Nothing runs while it is empty, as in the fixed-route stations.
    engine::Callback<> OnComplete;

    // Scene values
    // The car view the stage works in: SetParentSetting takes it from the station's view group.
    engine::WeakRef<engine::GameObject> ParentContainer;
    // Share of the targets the child must hit.
    float _percentComplete = 0.85f;

    // Set by the stage's start, kept after its step has ended until Clear; later stages read it.
    bool Play = false;

    // Stores the module and initialises the stage's parts with it.
    void Initialize(AbstractModuleModel* module) override;
    // Takes the group's root as ParentContainer when a group is given (the previous container otherwise) and
    // shows it.
    void SetParentSetting(const EParentElementModel* element);
    // The end of the stage's step: ParentContainer hidden, then the module's CompleteComponents (the next step
    // starts inside it).
    virtual void CompleteComponentLogic();
    // Play off, ParentContainer hidden, every target of the run cleared and forgotten, every part cleared.
    void Clear() override;
    // The handle of the stage's tool, for the idle tutor; null before the parts are initialised.
    virtual ToolHandle* GetDrag() const = 0;

    // The intro line plays, muffling sound and music, only while the stage's flag `key` is absent or 0, and the
    // flag becomes 1.
    void VoiceBegine(const std::string& key, VoiceKey line);

protected:
    // Play on and the audio system fetched.
    void BeginStage();
    void FetchAudio();
    // Counts one hit; at the goal (_percentComplete of `targets`, set by SetGoal) it starts the count again and says
    // so.
    template <class N>
    bool CountHit(N& complete) {
        complete += 1;
        if (static_cast<float>(complete) < _completeEnd) return false;
        complete = 0;
        return true;
    }
    void SetGoal(size_t targets) { _completeEnd = _percentComplete * static_cast<float>(targets); }
    // The goal callback, copied before the call, when set.
    void FireComplete() const { OnComplete.Invoke(); }
    virtual void ClearTargets() = 0;

    // The stage's part of exactly T; throws std::logic_error naming the stage and the part when it is missing.
    template <class T>
    T& Part() const {
        T* part = FindPart<T>();
        if (!part) throw std::logic_error(GetGameObject().Name() + " has no part " + engine::TypeName(typeid(T)));
        return *part;
    }
    template <class T>
    T* FindPart() const {
        SubModuleProvider* provider = _subProvider.Get();
        return provider ? provider->GetSubModuleComponent<T>() : nullptr;
    }
    // The module's stage of exactly T, or null.
    template <class T>
    T* Stage() const {
        AbstractModuleModel* module = _module.Get();
        ModuleComponentProvider* components = module ? module->ComponentProvider.Get() : nullptr;
        return components ? components->GetModuleComponent<T>() : nullptr;
    }
    // The client car's component of exactly T; throws when the car or the component is missing.
    template <class T>
    T& CarPart() const {
        return game::CarPart<T>(Module());
    }
    AbstractModuleModel& Module() const;
    // The audio system fetched by BeginStage, or null. Valid within the current call.
    AudioSystemProvider* Audio() const;
    // Brings the microbes of the stage's part TLogic out, unless some are out already in this run.
    template <class TLogic>
    void SpawnMicrobesOnce() const {
        TLogic* logic = FindPart<TLogic>();
        MicrobeInfo* record = logic ? logic->Record() : nullptr;
        if (record && record->CurrentMicrobePoint.empty()) logic->SpawnMicrobe();
    }

    float _completeEnd = 0;

private:
    engine::WeakRef<AudioSystemProvider> _audioSystem;
};

}  // namespace game
