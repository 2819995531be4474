/*
 * Runs the bolt step as a chain of callbacks. StartModule prepares the wheel and the bolts and
 * opens the window; OnOpen, OnArrived and OnRow then bring in the conveyor and the row and enable
 * dragging. Bolt events lead to CompleteLogic, which counts _count down and at zero starts the
 * finale: OnDelay, OnClosed, OnLowered and CompleteComponentLogic. Clear can end a run at an
 * earlier stage, with Play telling it whether the bolts need returning.
 */
#include "game/stations/mechanical/wheel/BoltSetupComponent.h"

#include "game/SystemCore/Scripts/Core/Entity/EEffectFinalComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/stations/mechanical/kit/SubGridLinePositionComponent.h"
#include "game/stations/mechanical/kit/SubWheelConveyorAnimationComponent.h"
#include "game/stations/mechanical/kit/SubWheelConveyorMoveComponent.h"
#include "game/stations/mechanical/kit/SubWheelMoveGridLineComponent.h"
#include "game/stations/mechanical/kit/SubWheelResizeComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/ENewWheelDragComponent.h"
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/ETargetWheelComponent.h"
#include "game/stations/mechanical/wheel/NewWheelComponent.h"
#include "game/stations/mechanical/wheel/RemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/SubBoltDragComponent.h"
#include "game/stations/mechanical/wheel/SubBoltPulsarComponent.h"
#include "game/stations/mechanical/wheel/SubJackEndMoveComponent.h"
#include "game/stations/mechanical/wheel/SubJackUpComponent.h"
#include "game/stations/mechanical/wheel/SubRandomBoltWheelComponent.h"
#include "game/stations/mechanical/wheel/SubWheelAnimationJackComponent.h"
#include "game/stations/mechanical/wheel/WheelStepStart.h"
#include "game/visit/StageServices.h"

namespace game {

namespace {

// The finale: the window waits, then leaves.
constexpr float kWindowDelay = 0.6f;
constexpr float kWindowTime = 1;

}  // namespace

void BoltSetupComponent::Initialize(AbstractModuleModel* module) {
    StationStepComponent::Initialize(module);
    // Restarts the row count; left at 4 from an earlier row, it would put the first bolt four
    // offsets along instead of at its base position.
    if (auto* layout = Part<SubGridLinePositionComponent>()) layout->SetFirst(true);
    _audioSystem = StationLinks::Audio(module);
}

// Built anew from the weak references on each call, so bolts destroyed since the last call drop
// out and the rest keep their order.
std::vector<SubBoltDragComponent*> BoltSetupComponent::GetDrag() const {
    std::vector<SubBoltDragComponent*> bolts;
    for (const auto& ref : _bolts) {
        if (SubBoltDragComponent* bolt = ref.Get()) bolts.push_back(bolt);
    }
    return bolts;
}

void BoltSetupComponent::StartModule() {
    Play = true;
    bool afterNewWheel = WheelStepStart::Played<NewWheelComponent>(Module()) != nullptr;
    // Either earlier step sets _chained, but only the new-wheel step suppresses the shuffle below:
    // after RemovableWheelComponent the run is chained and the colours are still shuffled.
    _chained = afterNewWheel || WheelStepStart::Played<RemovableWheelComponent>(Module());
    WheelStepStart::SetDimmer(_subProvider.Get(), _chained);
    if (engine::Transform* conveyor = _chained ? _conveyor.Get() : nullptr) conveyor->GetGameObject().SetActive(true);
    _endBolt = 0;
    if (auto* shuffle = afterNewWheel ? nullptr : Part<SubRandomBoltWheelComponent>()) shuffle->SetRandomBolt();
    WheelStepStart::ShowJackCopy(Module(), _subProvider.Get());
    auto* holder = CarPart<EDiscardWheelComponent>();
    ENewWheelDragComponent* wheel = holder ? holder->ENewWheelDragComponent.Get() : nullptr;
    ETargetWheelComponent* outline = holder ? holder->ETargetWheelComponent.Get() : nullptr;
    _wheel = wheel;
    if (wheel) {
        wheel->GetGameObject().SetActive(true);
        // The wheel only serves as a target here, so its own collider goes off; OnRow calls
        // BoltCollider once the bolts can be dragged.
        wheel->SetCollider(false);
        // Local positions are copied, so the wheel lands on the outline when both share the same
        // parent space.
        if (outline) wheel->GetTransform().SetLocalPosition(outline->GetTransform().LocalPosition());
    }
    auto* resize = Part<SubWheelResizeComponent>();
    auto* layout = Part<SubGridLinePositionComponent>();
    // The layout shifts the bolts by 0, 1, 2 and 3 offsets in list order, so the order of _bolts
    // decides their places in the row.
    for (SubBoltDragComponent* bolt : GetDrag()) {
        if (resize) resize->ReSizeItems(bolt->BoltSprite(), bolt->GetGameObject());
        if (layout) layout->SetElementPosition(bolt->GetGameObject());
        Hook(*bolt);
    }
    // Counts the bolts that exist now, so a missing one does not hold up the finale.
    _count = static_cast<int>(GetDrag().size());
    WheelStepStart::OpenWindow(CarPart<ERemovableWheelComponent>(), _chained, Guarded(&BoltSetupComponent::OnOpen));
}

void BoltSetupComponent::Hook(SubBoltDragComponent& bolt) {
    bolt.OnComplete.Add(this, &BoltSetupComponent::CompleteLogic);
    bolt.OnDragDown.Add(this, &BoltSetupComponent::PickedUp);
    bolt.OnError.Add(this, &BoltSetupComponent::Missed);
    bolt.OnBeginToTweest.Add(this, &BoltSetupComponent::PlayTweestSound);
}

// Mirrors Hook pair by pair; an event added there needs its removal here, or the bolt keeps
// calling this step after its return.
void BoltSetupComponent::Unhook(SubBoltDragComponent& bolt) {
    bolt.OnComplete.Remove(this, &BoltSetupComponent::CompleteLogic);
    bolt.OnDragDown.Remove(this, &BoltSetupComponent::PickedUp);
    bolt.OnError.Remove(this, &BoltSetupComponent::Missed);
    bolt.OnBeginToTweest.Remove(this, &BoltSetupComponent::PlayTweestSound);
}

void BoltSetupComponent::PickedUp() {
    if (AudioSystemProvider* audio = _audioSystem.Get())
        audio->PlaySoundEffect(AudioKey::metal_small_movement_06_Engine, 0.5f);
}

void BoltSetupComponent::Missed() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) {
        audio->PlaySoundEffect(AudioKey::Error_Engine, 0.5f);
        audio->PlayErrorVoice(1);
    }
}

void BoltSetupComponent::OnOpen() {
    // _chained doubles as `fast`: in a chained run the slide takes 0 s.
    SetConveyorMove(Guarded(&BoltSetupComponent::OnArrived), _chained);
}

void BoltSetupComponent::OnArrived() {
    SetConveyorAnimation();
    SetGridLine(Guarded(&BoltSetupComponent::OnRow));
}

// Dragging is enabled only now, when the row has arrived, so that no bolt is grabbed while the row
// is still sliding.
void BoltSetupComponent::OnRow() {
    VoiceBegine();
    for (SubBoltDragComponent* bolt : GetDrag()) bolt->SetCollider(true);
    if (ENewWheelDragComponent* wheel = _wheel.Get()) wheel->BoltCollider();
    SetPulsar();
}

void BoltSetupComponent::VoiceBegine() {
    StationLinks::PlayFirstTimeVoice(_audioSystem.Get(), "BoltRemove", VoiceKey::murkosh_new_bolt_tutor, true);
}

// The second and the fourth twist bring a support line.
void BoltSetupComponent::PlayTweestSound() {
    AudioSystemProvider* audio = _audioSystem.Get();
    if (audio) audio->PlayClipsList({AudioKey::gear_drill_windup_18, AudioKey::gear_drill_windup_18}, 0.4f, 0.5f);
    // The post-increment yields the twists before this one, so 1 and 3 mean the second and the
    // fourth. The count rises even without audio.
    int before = _endBolt++;
    if (audio && (before == 1 || before == 3)) audio->PlaySupportVoice(1);
}

void BoltSetupComponent::CompleteLogic() {
    // With four bolts the count goes 3, 2, 1 and returns each time; the fourth completion reaches
    // 0 and runs the finale once.
    if (--_count != 0) return;
    RaiseOnComplete();
    for (SubBoltDragComponent* bolt : GetDrag()) bolt->OnComplete.Remove(this, &BoltSetupComponent::CompleteLogic);
    if (auto* effect = CarPart<EEffectFinalComponent>()) effect->EffectPlay(EffectType::Wheel);
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlaySuccessVoice(1);
    if (ERemovableWheelComponent* window = CarPart<ERemovableWheelComponent>()) {
        // OnDelay runs before OnClosed although it is passed second: it fires after kWindowDelay,
        // OnClosed when the window has left. The rest of the finale hangs on these two callbacks.
        window->CloseWheelWindow(Guarded(&BoltSetupComponent::OnClosed), Guarded(&BoltSetupComponent::OnDelay),
                                 kWindowTime, _conveyor.Get(), kWindowDelay, true, engine::Ease::InBack);
    }
}

void BoltSetupComponent::OnDelay() {
    // The empty callback is enough because nothing waits for this slide; OnClosed carries the
    // sequence on.
    EndConveyorMove(true, {});
    AbstractModuleModel* module = Module();
    if (auto* looks = CarPart<EModelChangeComponent>(); looks && module) looks->ChangeCompleteModule(module->Type);
    WheelStepStart::EndDimmer(_subProvider.Get(), true);
}

void BoltSetupComponent::OnClosed() {
    // The conveyor was handed to the closing window, so it is brought back under this step first.
    if (engine::Transform* conveyor = _conveyor.Get()) conveyor->SetParent(&GetTransform(), true);
    // Play stays true, so a later Clear returns the bolts again; they end in the same place
    // because their local pose is set outright.
    ReturnBolts();
    AudioSystemProvider* audio = _audioSystem.Get();
    if (audio) audio->PlaySoundEffect(AudioKey::gear_drill_windup_05, 0.5f);
    if (AbstractModuleModel* module = Module()) StageSettings(*module).DisableBackButton();
    if (auto* up = Part<SubJackUpComponent>()) up->EndJack(Guarded(&BoltSetupComponent::OnLowered));
}

void BoltSetupComponent::OnLowered() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlaySoundEffect(AudioKey::rolling, 0.5f);
    auto* move = Part<SubJackEndMoveComponent>();
    if (!move) return;
    // The wheels are captured weakly and checked when the callback runs, since they may be gone by
    // the time the jack has rolled away.
    engine::WeakRef<SubWheelAnimationJackComponent> wheels = Part<SubWheelAnimationJackComponent>();
    move->EndMove(Guarded(&BoltSetupComponent::CompleteComponentLogic), [wheels] {
        if (SubWheelAnimationJackComponent* w = wheels.Get()) w->EndMove();
    });
}

void BoltSetupComponent::CompleteComponentLogic() {
    if (ENewWheelDragComponent* wheel = _wheel.Get()) wheel->GetGameObject().SetActive(false);
    if (AbstractModuleModel* module = Module()) module->CompleteComponents();
}

void BoltSetupComponent::ReturnBolts() {
    for (SubBoltDragComponent* bolt : GetDrag()) {
        // Unhooked before the bolt is cleared, so nothing its reset raises can reach this step's
        // counters or sounds.
        Unhook(*bolt);
        engine::Transform& t = bolt->GetTransform();
        // The parent comes first, because the position and scale set next are relative to it. All
        // bolts meet at the origin of _content; the layout in StartModule spreads them again.
        t.SetParent(_content.Get(), false);
        t.SetLocalPosition({});
        t.SetLocalScale({1, 1, 1});
        bolt->Clear();
    }
}

void BoltSetupComponent::Clear() {
    // Play has to be read before it is switched off; without a run under way the bolts are left
    // untouched.
    if (Play) ReturnBolts();
    Play = false;
    HideContainer();
    if (ENewWheelDragComponent* wheel = _wheel.Get()) wheel->GetGameObject().SetActive(false);
    // Dropped only after the wheel is hidden, as this reference is how the step reaches it.
    _wheel.Reset();
    if (engine::Transform* conveyor = _conveyor.Get()) conveyor->SetParent(&GetTransform(), true);
    ClearParts();
}

void BoltSetupComponent::SetConveyorMove(std::function<void()> onComplete, bool fast) {
    // onComplete travels through the part and is not called here, so the sequence moves on only
    // when the part reports back.
    if (auto* conveyor = Part<SubWheelConveyorMoveComponent>()) conveyor->SetMove(std::move(onComplete), fast);
}

void BoltSetupComponent::EndConveyorMove(bool enable, std::function<void()> onComplete) {
    if (auto* conveyor = Part<SubWheelConveyorMoveComponent>()) conveyor->EndMove(enable, std::move(onComplete));
}

void BoltSetupComponent::SetGridLine(std::function<void()> onComplete) {
    if (auto* row = Part<SubWheelMoveGridLineComponent>()) row->MoveGridLine(std::move(onComplete));
}

void BoltSetupComponent::SetPulsar() {
    if (auto* pulse = Part<SubBoltPulsarComponent>()) pulse->SetPusar();
}

void BoltSetupComponent::SetConveyorAnimation() {
    WheelStepStart::RunConveyorBelt(_audioSystem.Get(), _subProvider.Get());
}

}  // namespace game
