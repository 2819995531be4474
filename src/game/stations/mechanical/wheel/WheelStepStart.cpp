/*
 * Shared opening and closing moves for the later wheel steps, each handed the step's parts rather
 * than keeping state of its own. The chained flag chooses between carrying on at once from the
 * previous step and opening afresh with an animation. A missing provider, part or window makes the
 * helper that needs it return quietly. Work that outlasts a call, such as the belt's run or the
 * pulse, reaches its objects through weak references.
 */
#include "game/stations/mechanical/wheel/WheelStepStart.h"

#include "engine/Core/Component.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/stations/mechanical/kit/SubWheelConveyorAnimationComponent.h"
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/JackCopy.h"
#include "game/stations/mechanical/wheel/SubBGFadeComponent.h"

namespace game {

namespace {

constexpr float kWindowOpenTime = 1.5f;

}  // namespace

void WheelStepStart::SetDimmer(const SubModuleProvider* parts, bool chained) {
    auto* dimmer = parts ? parts->GetSubModuleComponent<SubBGFadeComponent>() : nullptr;
    if (!dimmer) return;
    // Set before SetBG, which takes no argument and so can learn of the chained case only from the
    // part.
    dimmer->BgFade = chained;
    dimmer->SetBG();
}

void WheelStepStart::EndDimmer(const SubModuleProvider* parts, bool fade) {
    if (auto* dimmer = parts ? parts->GetSubModuleComponent<SubBGFadeComponent>() : nullptr)
        dimmer->EndBg(fade, engine::Ease::OutExpo);
}

void WheelStepStart::ShowJackCopy(const AbstractModuleModel* module, const SubModuleProvider* parts) {
    if (parts) game::ShowJackCopy(module, *parts, false);
}

void WheelStepStart::OpenWindow(ERemovableWheelComponent* window, bool chained, std::function<void()> onOpen) {
    if (!window) return;
    if (chained) {
        window->DisableWheel();
        // Here onOpen runs before OpenWindow returns, while the standalone path hands it on for
        // later, so callers must have their own state ready before the call.
        if (onOpen) onOpen();
        return;
    }
    window->OpenWheelWindow(std::move(onOpen), kWindowOpenTime, false, true, false);
}

void WheelStepStart::RunConveyorBelt(AudioSystemProvider* audio, const SubModuleProvider* parts) {
    if (IAudioSourceProvider* loop = audio ? audio->Loop() : nullptr)
        loop->PlayAudioSource(AudioKey::platform_down_02_Engine, false, 0.1f);
    auto* belt = parts ? parts->GetSubModuleComponent<SubWheelConveyorAnimationComponent>() : nullptr;
    if (!belt) return;
    // The belt ends long after this call, so its callback checks that the audio provider still
    // exists.
    engine::WeakRef<AudioSystemProvider> ref = audio;
    belt->SetAnimation([ref] {
        if (AudioSystemProvider* a = ref.Get()) a->StopLoopingEffect();
    });
}

// One loop lasts 4 * 0.2 + 1.5 = 2.3 s.
engine::Sequence WheelPulse(engine::Component& owner, engine::Transform& target, engine::Vec3 rest, engine::Vec3 peak) {
    engine::WeakRef<engine::Transform> ref = &target;
    return engine::Sequence::Create(owner)
        .Append(engine::Tween::Scale(owner, target, peak, 0.2f))
        .Append(engine::Tween::Scale(owner, target, rest, 0.2f))
        .Append(engine::Tween::Scale(owner, target, peak, 0.2f))
        .Append(engine::Tween::Scale(owner, target, rest, 0.2f))
        .AppendInterval(1.5f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1)
        .OnKill([ref, rest] {
            // A kill can land in the middle of a swing and leave an odd scale, or come after the
            // target has gone, hence the check.
            if (engine::Transform* t = ref.Get()) t->SetLocalScale(rest);
        });
}

}  // namespace game
