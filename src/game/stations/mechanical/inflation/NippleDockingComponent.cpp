/*
 * Runs the docking-and-pump step as a chain of callbacks in which each stage starts the next: a
 * delay, the window opening, the hose sliding in, the docking, the window closing, the pumping and
 * the final slide-out. Initialize has to come before SetNippelDocking, since the car's parts and
 * the audio are reached through the module it stores. The hose, the view and the audio are held by
 * weak references and tested at each use, because they belong to other objects. One sequence
 * member serves both the opening and the ending, so Clear can stop whichever is running.
 */
#include "game/stations/mechanical/inflation/NippleDockingComponent.h"

#include "engine/Tween/Ease.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/stations/mechanical/StationLinks.h"
#include "game/stations/mechanical/inflation/EHoseInflatingDragComponent.h"
#include "game/stations/mechanical/inflation/EInflantingWheelComponent.h"
#include "game/stations/mechanical/inflation/ENippelWheelComponent.h"
#include "game/stations/mechanical/inflation/EPumpCatModel.h"
#include "game/stations/mechanical/inflation/SubPulsarHoseWheelComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/SubBGFadeComponent.h"
#include "game/visit/StageServices.h"

namespace game {

namespace {

constexpr float kWindowDelay = 1;
constexpr float kWindowTime = 0.4f;
constexpr float kHoseSlide = 0.3f;
// The view with the cat rests here while the pump is live, and slides out to the right at the end.
constexpr engine::Vec3 kViewIn{-2.5f, 0, 0};
constexpr engine::Vec3 kViewOut{30, 0, 0};
constexpr float kViewSlide = 0.6f;
constexpr float kEndDelay = 0.2f;

}  // namespace

// Gives null when the provider is unset or lists no such part, so callers test the result and
// carry on without the part.
template <class T>
T* NippleDockingComponent::Part() const {
    SubModuleProvider* provider = _subProvider.Get();
    return provider ? provider->GetSubModuleComponent<T>() : nullptr;
}

EHoseInflatingDragComponent* NippleDockingComponent::GetDrag() const {
    return _drag.Get();
}

EInflantingWheelComponent* NippleDockingComponent::Inflating() const {
    return StationLinks::CarComponent<EInflantingWheelComponent>(_module.Get());
}

EPumpCatModel* NippleDockingComponent::Cat() const {
    EInflantingWheelComponent* inflating = Inflating();
    return inflating ? inflating->CatPump.Get() : nullptr;
}

// Holds the step weakly because the window, the hose and the cat may call back after it has been
// destroyed; a captured raw pointer would dangle then.
std::function<void()> NippleDockingComponent::Bound(void (NippleDockingComponent::*fn)()) {
    return [self = engine::WeakRef<NippleDockingComponent>(this), fn] {
        if (NippleDockingComponent* step = self.Get()) (step->*fn)();
    };
}

void NippleDockingComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    if (SubModuleProvider* provider = _subProvider.Get()) provider->Initialize(module);
}

// Despite its name, onComplete is kept as the tutorial's start callback and is not called when the
// step ends; the end goes through CompleteComponentLogic.
void NippleDockingComponent::SetNippelDocking(ESelectChangeModel* change, std::function<void()> onComplete) {
    _selectChange = change;
    Play = true;
    _audioSystem = StationLinks::Audio(_module.Get());
    _onTutor = std::move(onComplete);
    auto* anchors = StationLinks::CarComponent<EDiscardWheelComponent>(_module.Get());
    if (engine::GameObject* wheel = anchors ? anchors->InflatingWheelModel.Get() : nullptr) wheel->SetActive(true);
    // Kept in _sequence so that a Clear within the first second kills it and the window never
    // starts to open. The dimmer and the window start in the same callback, so they appear
    // together.
    _sequence = engine::Sequence::Create(*this).AppendInterval(kWindowDelay).AppendCallback([this] {
        if (auto* dimmer = Part<SubBGFadeComponent>()) dimmer->SetBG();
        if (auto* window = StationLinks::CarComponent<ERemovableWheelComponent>(_module.Get()))
            window->OpenWheelWindow(Bound(&NippleDockingComponent::OnWindowOpen), kWindowTime, false, true, true);
    });
}

void NippleDockingComponent::OnWindowOpen() {
    auto* anchors = StationLinks::CarComponent<EDiscardWheelComponent>(_module.Get());
    if (!anchors) return;
    if (ENippelWheelComponent* valve = anchors->ENippelWheelComponent.Get()) valve->EnablePos();
    EHoseInflatingDragComponent* hose = anchors->EHoseInflatingDragComponent.Get();
    // Remembered so that GetDrag can hand it out and Clear can unhook EndItem from this same hose,
    // without searching the car again.
    _drag = hose;
    if (!hose) return;
    // The hose is built hidden, so it is switched on before its slide begins.
    hose->GetGameObject().SetActive(true);
    hose->MoveVisible(kHoseSlide, Bound(&NippleDockingComponent::OnHoseReady));
    // The two sound handlers hold only the audio, weakly, and not the step, so Clear leaves them
    // on the hose. EndItem is bound to the step itself and is removed there.
    engine::WeakRef<AudioSystemProvider> audio = _audioSystem;
    hose->OnEnd.Assign([audio] {
        if (AudioSystemProvider* a = audio.Get()) a->PlaySoundEffect(AudioKey::hose_down, 0.5f);
    });
    hose->OnError.Assign([audio] {
        if (AudioSystemProvider* a = audio.Get()) a->PlayErrorVoice(1);
    });
    hose->OnComplete.Add(this, &NippleDockingComponent::EndItem);
}

void NippleDockingComponent::OnHoseReady() {
    // Called through a copy, so the callback may replace or empty _onTutor without destroying the
    // function that is still running.
    std::function<void()> onTutor = _onTutor;
    if (onTutor) onTutor();
    VoiceBegine(0);
    // Must wait until the slide is over: the hint records the hose's current position as its rest,
    // and started earlier it would keep pulling the hose back to a point on the way in.
    SetPulsar();
}

void NippleDockingComponent::VoiceBegine(int type) {
    if (type == 0) {
        StationLinks::PlayFirstTimeVoice(_audioSystem.Get(), "InflatingHose", VoiceKey::murkosh_flat_tire_pump_tutor,
                                         true);
    } else {
        StationLinks::PlayFirstTimeVoice(_audioSystem.Get(), "CatPump", VoiceKey::murkosh_pump_tutor, false);
    }
}

void NippleDockingComponent::SetPulsar() {
    if (auto* pulse = Part<SubPulsarHoseWheelComponent>()) pulse->SetPulsar();
}

void NippleDockingComponent::EndPulsar() {
    if (auto* pulse = Part<SubPulsarHoseWheelComponent>()) pulse->EndPulsar();
}

void NippleDockingComponent::EndItem() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlaySupportVoice(1);
    EndPulsar();
    // Copied for the same reason as the start callback: the tutorial assigns this member, and
    // could do so again from inside the call.
    std::function<void()> onComplete = OnComplete;
    if (onComplete) onComplete();
    if (EPumpCatModel* cat = Cat()) cat->NewPosHose();
    // Both moves start in this call, the view with 0.6 s and the window with 0.4 s. The pump is
    // hooked in OnWindowGone, so it waits for the window and not for the view.
    ESelectChangeModel* view = _selectChange.Get();
    if (engine::Transform* frame = view ? view->Frame.Get() : nullptr)
        engine::Tween::LocalMove(*this, *frame, kViewIn, kViewSlide).SetEase(engine::Ease::OutBack);
    if (auto* window = StationLinks::CarComponent<ERemovableWheelComponent>(_module.Get())) {
        window->CloseWheelWindow(Bound(&NippleDockingComponent::OnWindowGone), nullptr, kWindowTime, nullptr, 0, true,
                                 engine::Ease::InSine);
    }
}

void NippleDockingComponent::OnWindowGone() {
    std::function<void()> onTutor = _onTutor;
    // The tutor's SetTutor moves on one stage at each call, so this second call is the one that
    // brings up the pump's stage.
    if (onTutor) onTutor();
    VoiceBegine(1);
    if (EPumpCatModel* cat = Cat()) HookPump(*cat);
}

// The cat keeps these handlers after the station has gone; they do nothing then.
void NippleDockingComponent::HookPump(EPumpCatModel& cat) {
    engine::WeakRef<AudioSystemProvider> audio = _audioSystem;
    // Looked up once and captured weakly, so a tap does not search the car again and a car that
    // has gone is simply skipped.
    engine::WeakRef<EInflantingWheelComponent> inflating = Inflating();
    cat.OnPump.Assign([audio] {
        if (AudioSystemProvider* a = audio.Get()) a->PlaySoundEffect(AudioKey::gas_pump, 0.5f);
    });
    cat.OnRotate.Assign([inflating] {
        if (EInflantingWheelComponent* i = inflating.Get()) i->RotateAnimationCar();
    });
    engine::WeakRef<NippleDockingComponent> self = this;
    cat.OnEnd.Assign([self, audio] {
        if (AudioSystemProvider* a = audio.Get()) a->PlaySuccessVoice(1);
        NippleDockingComponent* step = self.Get();
        // Becomes an empty function when the step has gone, so the one test below covers both a
        // missing step and an unset handler.
        std::function<void()> onComplete = step ? step->OnComplete : nullptr;
        if (onComplete) onComplete();
    });
    cat.OnComplete.Assign(Bound(&NippleDockingComponent::End));
    // Comes last because the cat's tap collider is built switched off: no tap can reach the cat
    // before its handlers are in place.
    cat.SetCollider(true);
}

void NippleDockingComponent::End() {
    AbstractModuleModel* module = _module.Get();
    // Done before the closing sequence starts, so that the button is already off while the view
    // slides out.
    if (module) StageSettings(*module).DisableBackButton();
    ESelectChangeModel* view = _selectChange.Get();
    engine::Transform* frame = view ? view->Frame.Get() : nullptr;
    // Takes over the member from the opening sequence, which has run out by now, since its last
    // callback opened the window that led here.
    _sequence = engine::Sequence::Create(*this).AppendInterval(kEndDelay).AppendCallback([this] {
        if (auto* dimmer = Part<SubBGFadeComponent>()) dimmer->EndBg(true, engine::Ease::InSine);
    });
    // Joined, not appended, so the slide runs alongside the sequence instead of lengthening it as
    // a separate stage. Without a frame the sequence still goes on to the completion below.
    if (frame)
        _sequence.Join(engine::Tween::LocalMove(*this, *frame, kViewOut, kViewSlide).SetEase(engine::Ease::InBack));
    // Appended after the slide, because completing hides the view and would cut the movement
    // short.
    _sequence.AppendCallback([this] { CompleteComponentLogic(); });
}

void NippleDockingComponent::SetParentSetting(const EParentElementModel* parentContainer) {
    if (parentContainer) ParentContainer = parentContainer->ParentObject;
    if (engine::GameObject* container = ParentContainer.Get()) container->SetActive(true);
}

void NippleDockingComponent::CompleteComponentLogic() {
    if (engine::GameObject* container = ParentContainer.Get()) container->SetActive(false);
    if (ESelectChangeModel* view = _selectChange.Get()) view->GetGameObject().SetActive(false);
    // Stays last: it hands control back to the module, and by then this step's own objects are
    // already hidden.
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

void NippleDockingComponent::Clear() {
    // Killed before anything is hidden, so that no pending callback can reopen the window or
    // complete the step during the cleanup. The tests below let Clear run at any stage, even
    // before the hose was taken.
    _sequence.Kill();
    Play = false;
    if (engine::GameObject* container = ParentContainer.Get()) container->SetActive(false);
    if (ESelectChangeModel* view = _selectChange.Get()) view->GetGameObject().SetActive(false);
    if (EHoseInflatingDragComponent* hose = _drag.Get())
        hose->OnComplete.Remove(this, &NippleDockingComponent::EndItem);
    if (SubModuleProvider* provider = _subProvider.Get()) provider->Clear();
}

}  // namespace game
