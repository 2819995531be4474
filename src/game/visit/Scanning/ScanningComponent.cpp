/*
 * Runs the scanning task from setup to hand-over. Initialize wires up the parts and targets and
 * StartComponent opens play; after that, callbacks drive the task. The scanner reports a find to
 * Found, which counts it and starts the highlight. The end of the highlight calls Rearm, which
 * lets the search go on or, once the count is reached, starts the scanner's exit flight, and Left
 * then ends the module's step. Initialize must run before StartComponent, because it fetches the
 * parts and the audio system used there.
 */
#include "game/visit/Scanning/ScanningComponent.h"

#include <stdexcept>
#include <string>

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/SystemCore/Scripts/Core/Utils/Prefs.h"
#include "game/visit/StageServices.h"

namespace game {

using Core::System::ModuleTools::ScanningModule::SubScanningHintComponent;
using Core::System::ModuleTools::ScanningModule::SubScanningPulsatorComponent;

namespace {

// The first-time voice flag of the scanning task.
constexpr const char* kScanningKey = "Scanning";
constexpr float kEffectVolume = 0.5f;

}  // namespace

void ScanningComponent::Initialize(AbstractModuleModel* module) {
    if (!module) throw std::invalid_argument("The scanning task " + GetGameObject().Name() + " was given no module");
    _module = module;
    Required(_subProvider, "parts registry").Initialize(module);
    FetchParts();
    auto& broken = CarPart<EScanningBrokenItemListComponent>(*module);
    auto& looks = CarPart<EModelChangeComponent>(*module);
    // The goal comes from CountBroken, while the targets come from BrokenId. The list needs at
    // least that many ids, or the count in Rearm never reaches the goal.
    _countMaxSizeParts = broken.CountBroken;
    // Runs before SetTargets because that method walks BrokenId, which this call fills when the
    // car has no broken part marked.
    broken.CreateScanningBrokenPart();
    Scanner().OnComplete = [this](int id) { Found(id); };
    SetTargets(broken, looks);
    // The task reacts to finds and to idling, not to a drag starting or ending, so both handlers
    // do nothing.
    Scanner().DragStart.Assign([] {});
    Scanner().DragEnd.Assign([](int) {});
    _audioSystem = &StageAudio(*module);
    _scanTutorVoices = {VoiceKey::murkosh_diagnost_tutor, VoiceKey::murkosh_scaner};
}

void ScanningComponent::FetchParts() {
    SubModuleProvider& parts = Required(_subProvider, "parts registry");
    _subScanningDraggable = parts.GetSubModuleComponent<SubScanningDraggableComponent>();
    _subProgress = parts.GetSubModuleComponent<SubProgressBarComponent>();
    _subSelectAnimation = parts.GetSubModuleComponent<SubSlectModelAnimation>();
    _subLineAnimation = parts.GetSubModuleComponent<SubScanningLineAnimation>();
    _scanningPulsatorComponent = parts.GetSubModuleComponent<SubScanningPulsatorComponent>();
    _subHintScanning = parts.GetSubModuleComponent<SubScanningHintComponent>();
    // Checking here brings out a missing part at setup instead of in the middle of play. The
    // progress bar is left out because it is optional, and each use of it tests for null.
    Required(_subScanningDraggable, "scanner");
    Required(_subSelectAnimation, "highlight");
    Required(_subLineAnimation, "scan line");
    Required(_scanningPulsatorComponent, "pulse");
    Required(_subHintScanning, "hint");
}

void ScanningComponent::SetTargets(EScanningBrokenItemListComponent& broken, EModelChangeComponent& looks) {
    for (int id : broken.BrokenId) {
        // The ids are indices into Parts, and at() throws on one outside it instead of reading a
        // wrong part.
        const ETargetScanningModel& part = broken.Parts.at(id);
        Scanner().SetDragModel(part);
        looks.ChangeModel(part.ChangeType, part.ItemType);
    }
}

// Tests each reference for null instead of going through Scanner(), so it also works when the
// parts were never fetched or are already gone.
void ScanningComponent::Clear() {
    SetHoses(false, true);
    if (SubScanningDraggableComponent* scanner = _subScanningDraggable.Get()) {
        scanner->GetGameObject().SetActive(false);
        scanner->OnIdle.Clear();
        scanner->Active = false;
    }
    if (SubModuleProvider* parts = _subProvider.Get()) parts->Clear();
    _countMaxSizeParts = 0;
    _selectCount = 0;
}

// Voice() comes first because it may install the hint's onTutor callback, which has to be in place
// before StartHint() initialises the hint. The scanner is made visible before ReturnStartPos() so
// that its flight in can be seen.
void ScanningComponent::StartComponent() {
    Voice();
    Required(_subLineAnimation, "scan line").PlayAnimation();
    if (SubProgressBarComponent* bar = _subProgress.Get()) bar->UseProgressBar();
    SetHoses(true, true);
    Scanner().GetGameObject().SetActive(true);
    Scanner().Active = true;
    StartHint();
    Scanner().ReturnStartPos();
}

// A first visit on a device speaks the diagnosis at once; later visits let the hint speak at each demonstration.
void ScanningComponent::Voice() {
    AudioSystemProvider& audio = Required(_audioSystem, "audio system");
    // A key that was never stored reads as 0 and so counts as the first visit. The early return
    // means this method gives the hint no voice on that run, so the two lines do not talk over
    // each other.
    if (Prefs::GetInt(kScanningKey, 0) == 0) {
        audio.PlayVoice(VoiceKey::murkosh_diagnost_tutor, false, 1);
        Prefs::SetInt(kScanningKey, 1);
        return;
    }
    // The hint keeps this callback and may call it much later, so it holds a weak reference: if
    // the audio system is gone by then, the demonstration simply stays silent.
    engine::WeakRef<AudioSystemProvider> voices = &audio;
    Required(_subHintScanning, "hint").onTutor = [voices] {
        if (AudioSystemProvider* system = voices.Get()) system->PlayVoice(VoiceKey::murkosh_scaner, false, 1);
    };
}

void ScanningComponent::StartHint() {
    SubScanningPulsatorComponent& pulse = Required(_scanningPulsatorComponent, "pulse");
    SubScanningHintComponent& hint = Required(_subHintScanning, "hint");
    pulse.Initialize();
    // Set before the hint is initialised so that it already has a part to point at; null if there
    // is no target left.
    hint.NextBrokenPartTransform = NextTarget();
    hint.Initialize();
    // Clear() empties OnIdle, so a new run after it does not leave Idle registered twice.
    Scanner().OnIdle.Add(this, &ScanningComponent::Idle);
}

void ScanningComponent::Idle() {
    if (SubScanningPulsatorComponent* pulse = _scanningPulsatorComponent.Get()) pulse->StartAnimation();
    if (SubScanningHintComponent* hint = _subHintScanning.Get()) {
        hint->StopAnimation();
        hint->StartAnimation();
    }
}

void ScanningComponent::Found(int id) {
    ++_selectCount;
    if (SubProgressBarComponent* bar = _subProgress.Get()) bar->AddProgress(_countMaxSizeParts, id);
    Required(_audioSystem, "audio system")
        .PlaySoundEffect(AudioKey::ui_menu_button_confirm_14_Scan, kEffectVolume, false);
    // The rest of the find waits for this callback. Until Rearm runs, the task neither goes on nor
    // ends.
    Required(_subSelectAnimation, "highlight").PlayAnimation([this] { Rearm(); });
    // After the last find NextTarget() returns null, and the hint keeps its previous target until
    // CompleteComponentLogic() stops it.
    if (engine::Transform* next = NextTarget()) Required(_subHintScanning, "hint").NextBrokenPartTransform = next;
}

void ScanningComponent::Rearm() {
    SubScanningDraggableComponent& scanner = Scanner();
    scanner.Active = true;
    scanner.PlayDrag();
    Required(_audioSystem, "audio system").PlaySoundEffect(AudioKey::ui_menu_button_confirm_01_Scan, kEffectVolume);
    // With three parts to find, the first two calls leave the scanner active and the third ends
    // the task. CompleteComponentLogic() then switches off, within the same call, the scanner that
    // was just activated above.
    if (_selectCount == _countMaxSizeParts) CompleteComponentLogic();
}

void ScanningComponent::CompleteComponentLogic() {
    // The scanner is made inactive before it flies off, but stays visible for the flight; Left()
    // hides it on arrival.
    Scanner().Active = false;
    Required(_subHintScanning, "hint").StopAnimation();
    Scanner().ReturnEndPos([this] { Left(); });
}

void ScanningComponent::Left() {
    SetHoses(false, false);
    Scanner().GetGameObject().SetActive(false);
    auto& groups = CarPart<ESelectParentElementComponent>(Module());
    if (engine::GameObject* scanning = groups.ScaningPartsModelElement.ParentObject.Get()) scanning->SetActive(false);
    if (engine::GameObject* view = groups.DefaultElement.ParentObject.Get()) view->SetActive(true);
    Required(_subLineAnimation, "scan line").Clear();
    // Comes last, so that the default view is back and the scanning objects are put away before
    // the module moves on.
    Module().CompleteComponents();
}

// The first target in list order not found yet.
engine::Transform* ScanningComponent::NextTarget() const {
    for (const ScanningDragModel& target : Scanner().ItemModel()) {
        engine::GameObject* object = target.TargetObject.Get();
        // A target whose object no longer exists is passed over, so null can also mean that the
        // remaining targets have no object to point at.
        if (!target.IsDetected && object) return &object->GetTransform();
    }
    return nullptr;
}

void ScanningComponent::SetHoses(bool shown, bool switchLine) {
    for (const auto& ref : _subHoseRendererComponents) {
        SubScaningHoseRenderer* hose = ref.Get();
        if (!hose) continue;
        if (switchLine) hose->SetState(shown);
        hose->GetGameObject().SetActive(shown);
    }
}

SubScanningDraggableComponent& ScanningComponent::Scanner() const {
    return Required(_subScanningDraggable, "scanner");
}

AbstractModuleModel& ScanningComponent::Module() const {
    return Required(_module, "module");
}

}  // namespace game
