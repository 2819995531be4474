/*
 * Assembles a small station for the tutor tests: an air-gun step, a pick step and a tutor with two
 * stages that demonstrate them. The scene first builds the real tools, then the tutor's kit, whose
 * ghost gun and hose are placed from the positions of those tools. At run time a stage's Prepare
 * finds its step and hands out that step's OnComplete slot, and the test calls Goal() to fire
 * whatever was put there. Rebuild() repeats the construction on a new engine and has to drop
 * everything that refers to the old one first.
 */
#include "TutorScene.h"

#include "engine/Audio/Audio.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/tools/ToolBuilding.h"

using namespace engine;
using namespace game;

namespace stations_test {

// The pulse and the effect are set up before the drag begins, so both are in place when the gun
// starts to move.
void AirGunStep::StartStep() {
    SubModuleProvider& provider = Provider();
    provider.GetSubModuleComponent<SubPistolPulsarComponent>()->SetPulsar();
    provider.GetSubModuleComponent<SubBubbleEffectComponent>()->SetEffect();
    provider.GetSubModuleComponent<SubAirGunPistolComponent>()->SetDrag({});
}

void AirGunStep::Goal() {
    // The callback is copied before the call because it may clear or replace OnComplete while it
    // runs; calling the member directly could then destroy the function being executed. An empty
    // slot makes the goal do nothing.
    std::function<void()> onComplete = OnComplete;
    if (onComplete) onComplete();
}

void PickStep::Goal() {
    // Copied for the same reason as in AirGunStep::Goal().
    std::function<void()> onComplete = OnComplete;
    if (onComplete) onComplete();
}

TestTutorComponent::TestTutorComponent() {
    // The order must match TestTutorType, since SetTutor casts the type to a stage index: AirGun
    // is 0 and Pick is 1.
    DeclareStages({AirGunStage(), PickStage()});
}

TutorStage TestTutorComponent::AirGunStage() {
    TutorStage stage;
    stage.Flag = "CompressEngine";
    stage.Voice = VoiceKey::murkosh_motor_fan;
    stage.Ghosts = 1;
    // Prepare has to run before the other functions of this stage, because it fills _dragAirGun,
    // which they read. The pointer it returns leads into the step itself, so it is valid only
    // while the step lives; without a step the result is null.
    stage.Prepare = [this]() -> std::function<void()>* {
        AirGunStep* step = GetModuleComponent<AirGunStep>();
        if (!step) return nullptr;
        _dragAirGun = step->GetDrag();
        SetHose();
        return &step->OnComplete;
    };
    stage.Tutor = [this] {
        if (SubPistolDragComponent* handle = _dragAirGun.Get()) handle->OnTutor.Invoke();
    };
    // The stage has no candidates, so the index is ignored. If the gun no longer exists,
    // ShowCarrying gets null instead of a transform.
    stage.Show = [this](int) {
        SubPistolDragComponent* handle = _dragAirGun.Get();
        ShowCarrying(handle ? &handle->GetTransform() : nullptr, [this] {
            SetHint();
            SetEffect();
        });
    };
    // Ends the effect that Show's callback may have started and releases the gun found by Prepare;
    // the pointer passed on is null if the gun is gone.
    stage.Release = [this] {
        ReleaseTool(_dragAirGun.Get());
        EndEffect();
    };
    return stage;
}

TutorStage TestTutorComponent::PickStage() {
    TutorStage stage;
    stage.Flag = "BrokenEngine";
    stage.Voice = VoiceKey::murkosh_motor_gear;
    // Show calls RaiseItem itself, after it has stored the chosen target.
    stage.RaiseGhosts = false;
    stage.NeedsCandidate = true;
    stage.Ghosts = 1;
    stage.Prepare = [this]() -> std::function<void()>* {
        PickStep* step = GetModuleComponent<PickStep>();
        return step ? &step->OnComplete : nullptr;
    };
    // The list is rebuilt on every call, leaving out targets that are destroyed or switched off,
    // and the count returned bounds the index Show may receive. With three targets and the middle
    // one inactive it returns 2, and pick 1 then means the third target. Without a pick step it
    // returns 0.
    stage.Candidates = [this] {
        _candidates.clear();
        if (PickStep* step = GetModuleComponent<PickStep>()) {
            for (const auto& target : step->Targets) {
                if (target.Get() && target->GetGameObject().ActiveSelf()) _candidates.push_back(target);
            }
        }
        return static_cast<int>(_candidates.size());
    };
    stage.Show = [this](int pick) {
        // The index is not checked: it must be from 0 to one less than the count from the latest
        // Candidates call.
        _picked = _candidates[pick];
        RaiseItem(0, 1);
        SetRandomMove(
            kShowDelay, _picked.Get(), 0,
            [this] {
                ItemFade(true);
                SetHint();
            },
            [this] {
                ItemFade(false);
                SetHintFade();
            },
            nullptr);
    };
    return stage;
}

TutorScene::TutorScene() {
    Build([this](engine::Engine& e, testing_support::ToolModule& module) { BuildStation(e, module); });
    // Subscribing comes after Build because Handle() reads air, which BuildStation fills.
    _tokens.push_back(Handle().OnTutor.Add([this] { ++onTutor; }));
    _tokens.push_back(Handle().OffTutor.Add([this] { ++offTutor; }));
}

void TutorScene::Rebuild() {
    // The subscriptions, the kit and the air-gun tools all refer to objects of the running engine,
    // so they are let go before Restart() replaces it. The counters return to zero so that a test
    // counts only what happens in the new scene.
    _tokens.clear();
    kit.reset();
    air.reset();
    Restart();
    Build([this](engine::Engine& e, testing_support::ToolModule& module) { BuildStation(e, module); });
    onTutor = offTutor = 0;
    _tokens.push_back(Handle().OnTutor.Add([this] { ++onTutor; }));
    _tokens.push_back(Handle().OffTutor.Add([this] { ++offTutor; }));
}

void TutorScene::BuildStation(engine::Engine& e, testing_support::ToolModule& module) {
    auto& components = module.GetGameObject().AddComponent<ModuleComponentProvider>();
    components._module = &module;
    module.ComponentProvider = &components;
    // Initialisation is left to the module's hook because the provider's component list is not
    // filled until the last line of this function.
    module.OnInitialized = [](testing_support::ToolModule& m) { m.ComponentProvider->Initialize(); };

    GameObject& a = e.CreateGameObject("AirGun", &module.GetTransform());
    auto& airStep = a.AddComponent<AirGunStep>();
    airStep._subProvider = &a.AddComponent<SubModuleProvider>();
    // The air-gun tools must exist before BuildKit runs, since it reads their WorkPoint and
    // HoseStart.
    air.emplace(BuildAirGunTools(e, a.GetTransform(), airStep.Provider()));
    airStep._drag = &air->Handle;
    _airStep = &airStep;

    GameObject& p = e.CreateGameObject("Pick", &module.GetTransform());
    auto& pickStep = p.AddComponent<PickStep>();
    pickStep._subProvider = &p.AddComponent<SubModuleProvider>();
    for (Vec3 at : kTargets)
        pickStep.Targets.emplace_back(&ToolBuilding::Object(e, "Target", p.GetTransform(), at).GetTransform());
    _pickStep = &pickStep;

    GameObject& t = e.CreateGameObject("Tutor", &module.GetTransform());
    auto& tutor = t.AddComponent<TestTutorComponent>();
    auto& provider = t.AddComponent<SubModuleProvider>();
    tutor._subProvider = &provider;
    _tutor = &tutor;
    BuildKit(e, t.GetTransform(), provider);
    components.Components = {&airStep, &pickStep, &tutor};
}

void TutorScene::BuildKit(engine::Engine& e, Transform& parent, SubModuleProvider& provider) {
    TestTutorComponent& tutor = Tutor();
    kit.emplace(BuildTutorKit(e, parent, provider, {.Stages = 2}));
    // One entry per stage, made before the ghost builders are given _item[0] and _item[1] to fill.
    tutor._item.resize(2);
    Vec3 work = air->WorkPoint.Position();
    // The paths are added in stage order, so this becomes the mover's record 0 and the pick path
    // below record 1. Swapping them would give each stage the other's movement.
    auto& gunPath = AddTutorPath(e, parent, kit->Mover, kit->Hand, work, kCar, {{0, 1.5f, 0}});
    SpriteRenderer& gun = AddTutorGhost(e, parent, "tool_air_gun", work, tutor._item[0], gunPath);
    GameObject& nozzle = ToolBuilding::Object(e, "Nozzle", gun.GetTransform(), {0.4f, 0, 0});
    // The nozzle's picture is added to the list by hand, next to the gun's own renderer, which is
    // what makes Ghost(0, 1) valid.
    tutor._item[0].ItemRenders.emplace_back(&ToolBuilding::Picture(e, nozzle, "particle_dot", -5));
    HoseLayout hose{air->HoseStart.Position(), {-9, -2, 0}, {-6, -4, 0}, work};
    AddTutorGhostHose(e, parent, provider, hose, gun.GetTransform(), tutor._item[0]);

    // The start at kTargets[0] is only a placeholder: a pick showing moves the start onto the
    // target it demonstrates.
    auto& pickPath = AddTutorPath(e, parent, kit->Mover, kit->Hand, kTargets[0], kChest);
    SpriteRenderer& piece = AddTutorGhost(e, parent, "particle_dot", kChest, tutor._item[1], pickPath);
    // The piece starts fully transparent, so it stays unseen until the fade in that begins a
    // demonstration.
    piece.SetColor(piece.GetColor().WithAlpha(0));
}

void TutorScene::StartAirGun(bool ready) {
    AirStep().StartStep();
    Tutor().SetTutor(TestTutorType::AirGun);
    if (ready) {
        // A fatal assertion leaves this helper only; the calling test carries on unless it checks
        // for the failure itself.
        ASSERT_TRUE(StepUntil([this] { return Handle().IsDraggable; }, 2));
    }
}

// Reads the operations recorded by the headless audio backend. The lines are grouped by source, in
// list order, so voices on different sources need not come out in the order they were heard. A
// line started twice appears twice.
std::vector<std::string> TutorScene::Voices() const {
    std::vector<std::string> lines;
    for (const auto& ref : Audio()._componentSourceList) {
        if (!ref.Get() || ref->Type() != AudioSourceType::Voice) continue;
        for (const AudioOperation& op : engine::Audio::Of(*engine).Headless()->Operations(*ref->Source())) {
            if (op.kind == AudioOperationKind::Play || op.kind == AudioOperationKind::PlayOneShot)
                lines.push_back(op.clip);
        }
    }
    return lines;
}

}  // namespace stations_test
