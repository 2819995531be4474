/*
 * Runs the pouring step as a chain of callbacks. SetPourOil swaps the gears for the engine view,
 * arranges the bottles and starts the conveyor; its arrival starts the belt and the row slide, and
 * the row's arrival arms the bottles. Each bottle then reports its progress to SetFilling and its
 * end to EndFilling, which counts _complete down to zero. The last bottle raises OnComplete and
 * starts the engine run, and the end of that run closes the step.
 */
#include "game/stations/mechanical/engine/PourOilComponent.h"

#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/EEngineSystemComponent.h"
#include "game/stations/mechanical/engine/SubBottleDraggableComponent.h"
#include "game/stations/mechanical/engine/SubBottlePulsarComponent.h"
#include "game/stations/mechanical/engine/SubEngineAnimationComponent.h"
#include "game/stations/mechanical/engine/SubLiquidFillingComponent.h"
#include "game/stations/mechanical/kit/SubEngineConveyorAnimationComponent.h"
#include "game/stations/mechanical/kit/SubMoveGridLineComponent.h"
#include "game/stations/mechanical/kit/SubOilConveyorMoveComponent.h"
#include "game/stations/mechanical/kit/SubRandomBottlePositionComponent.h"
#include "game/visit/StageServices.h"

namespace game {

void PourOilComponent::Initialize(AbstractModuleModel* module) {
    StationStepComponent::Initialize(module);
    // The elements stay hidden until GearClear shows them at the start of the step.
    for (const auto& ref : _elements) {
        if (engine::GameObject* element = ref.Get()) element->SetActive(false);
    }
    // RecordHome runs here, before SetGrid hands the bottles to the layout that places them on the
    // row.
    for (const auto& ref : _subComponent) {
        if (SubBottleDraggableComponent* bottle = ref.Get()) bottle->RecordHome();
    }
}

void PourOilComponent::SetPourOil() {
    Play = true;
    // Fetched before the conveyor starts, because SetConveyorMove, RowIn and the voices use this
    // reference. The bottles are likewise arranged before anything moves.
    _audioSystem = StationLinks::Audio(Module());
    GearClear();
    SetLiquid();
    SetGrid();
    SetConveyorMove(Guarded(&PourOilComponent::ConveyorArrived));
}

// The car's gears go out of sight in the same call that shows the step's own view, so the two are
// not seen together.
void PourOilComponent::GearClear() {
    if (auto* gears = CarPart<EEngineGearsSystemComponent>()) {
        for (engine::Transform* t : gears->GetGearTransform()) t->GetGameObject().SetActive(false);
    }
    for (const auto& ref : _elements) {
        if (engine::GameObject* element = ref.Get()) element->SetActive(true);
    }
}

void PourOilComponent::SetLiquid() {
    if (auto* filling = Part<SubLiquidFillingComponent>()) filling->SetLiquid();
}

void PourOilComponent::SetGrid() {
    auto* layout = Part<SubRandomBottlePositionComponent>();
    if (!layout) return;
    std::vector<engine::WeakRef<engine::Transform>> row;
    for (const auto& ref : _subComponent) {
        SubBottleDraggableComponent* bottle = ref.Get();
        // A missing bottle still adds a null entry, so positions in the row keep matching the
        // indices of _subComponent.
        row.emplace_back(bottle ? &bottle->GetTransform() : nullptr);
    }
    layout->SetElementPosition(row);
}

void PourOilComponent::SetConveyorMove(std::function<void()> onComplete) {
    // The loop plays through both the conveyor's ride and the row's slide; RowIn stops it.
    if (AudioSystemProvider* audio = _audioSystem.Get())
        audio->PlaySoundLoop(AudioKey::platform_down_02_Engine, kConveyorLoopVolume, 1);
    if (auto* conveyor = Part<SubOilConveyorMoveComponent>()) conveyor->SetMove(std::move(onComplete));
}

// Belt and row start together, but the chain goes on from the row's callback alone.
void PourOilComponent::ConveyorArrived() {
    SetConveyorAnimation();
    GridLineMove(Guarded(&PourOilComponent::RowIn));
}

void PourOilComponent::SetConveyorAnimation() {
    if (auto* belt = Part<SubEngineConveyorAnimationComponent>()) belt->SetAnimation({});
}

void PourOilComponent::GridLineMove(std::function<void()> onComplete) {
    if (auto* row = Part<SubMoveGridLineComponent>()) row->MoveGridLine(std::move(onComplete));
}

void PourOilComponent::RowIn() {
    AudioSystemProvider* audio = _audioSystem.Get();
    // Either the audio system or its loop may be missing, and the step goes on to CompleteLogic in
    // both cases.
    if (IAudioSourceProvider* loop = audio ? audio->Loop() : nullptr) loop->StopSourse();
    CompleteLogic();
}

void PourOilComponent::CompleteLogic() {
    // The counter is set before the handlers are added, so a finished bottle finds it ready. With
    // no bottles the method returns before any pulse or voice.
    _complete = static_cast<int>(_subComponent.size());
    if (_complete == 0) return;
    for (const auto& ref : _subComponent) {
        SubBottleDraggableComponent* bottle = ref.Get();
        if (!bottle) continue;
        bottle->Init();
        bottle->OnFilling.Add(this, &PourOilComponent::SetFilling);
        bottle->OnComplete.Add(this, &PourOilComponent::EndFilling);
    }
    SetPulsar();
    VoiceBegine();
}

void PourOilComponent::VoiceBegine() {
    StationLinks::PlayFirstTimeVoice(_audioSystem.Get(), "LiquidEngine", VoiceKey::murkosh_motor_liquid_tutor, true);
}

void PourOilComponent::SetFilling(float t, Bottle type) {
    if (auto* filling = Part<SubLiquidFillingComponent>()) filling->LiquidFilling(t, type);
}

void PourOilComponent::EndFilling() {
    // With three bottles the counter goes 3, 2, 1, 0: the first two calls return here and the
    // third goes on to the engine run.
    if (--_complete > 0) return;
    EndPulsar();
    // Raised before the engine runs, so a listener such as the tutorial learns that pouring is
    // over while the animation is still ahead. CompleteComponentLogic follows only after the run.
    RaiseOnComplete();
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlaySuccessVoice(1);
    if (AbstractModuleModel* module = Module()) StageSettings(*module).DisableBackButton();
    EndRotate(Guarded(&PourOilComponent::EngineRan));
}

void PourOilComponent::EngineRan() {
    ReleaseBottles();
    CompleteComponentLogic();
}

// Called from both EngineRan and Clear, so the handlers are also removed when the step is cleared
// before its end. Each Remove must name the same object and method as the Add in CompleteLogic.
void PourOilComponent::ReleaseBottles() {
    for (const auto& ref : _subComponent) {
        SubBottleDraggableComponent* bottle = ref.Get();
        if (!bottle) continue;
        bottle->OnFilling.Remove(this, &PourOilComponent::SetFilling);
        bottle->OnComplete.Remove(this, &PourOilComponent::EndFilling);
    }
}

void PourOilComponent::SetPulsar() {
    if (auto* pulsar = Part<SubBottlePulsarComponent>()) pulsar->SetPulsar();
}

void PourOilComponent::EndPulsar() {
    if (auto* pulsar = Part<SubBottlePulsarComponent>()) pulsar->EndPulsar();
}

void PourOilComponent::EndRotate(std::function<void()> onComplete) {
    // Without the run part the callback is called at once, so the step still reaches its end.
    if (auto* run = Part<SubEngineAnimationComponent>()) {
        run->SetAnimation(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void PourOilComponent::EndConveyorMove() {
    if (auto* conveyor = Part<SubOilConveyorMoveComponent>()) conveyor->EndMove();
}

void PourOilComponent::CompleteComponentLogic() {
    // The fillers are hidden before the base class finishes the step.
    if (auto* fillers = CarPart<EEngineSystemComponent>()) fillers->ShowFillers(false);
    StationStepComponent::CompleteComponentLogic();
}

void PourOilComponent::Clear() {
    Play = false;
    // The handlers go first, so an event raised while a bottle is being cleared no longer reaches
    // SetFilling or EndFilling.
    ReleaseBottles();
    for (const auto& ref : _subComponent) {
        if (SubBottleDraggableComponent* bottle = ref.Get()) bottle->Clear();
    }
    HideContainer();
    ClearParts();
}

}  // namespace game
