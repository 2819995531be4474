/*
 * Carries a reveal tool's task from entrance to clean-up. Sequence callbacks lead from ShowTool
 * through Arrived to Ready; after that the drag events switch the loop sound, the targets and the
 * mask drops on and off, and the touches add up to the completion. The entrance and the flight
 * back share _toolMoveSequence, so DragStart and Clear stop whichever is under way. Initialize
 * must come before ShowTool, which relies on the parts and voice lines it sets up.
 */
#include "game/stations/bodywork/kit/RevealToolComponent.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Time.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/StationLinks.h"

namespace game {

namespace {

constexpr engine::Vec3 kSquash{1.2f, 0.8f, 1};
constexpr float kSquashTime = 0.15f;
// The masks dropped so far outlive the completion by this long.
constexpr float kMasksLinger = 0.5f;

void PlayLine(AudioSystemProvider& audio, VoiceKey line, float delay) {
    if (delay > 0) {
        audio.PlayVoiceDelay(line, delay, true, 1);
    } else {
        audio.PlayVoice(line, true, 1);
    }
}

}  // namespace

void RevealToolComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    _entity = StationLinks::Car(module);
    if (SubModuleProvider* parts = _subProvider.Get()) {
        parts->Initialize(module);
        FetchParts(*parts);
    }
    _audioSystem = StationLinks::Audio(module);
    _voices = {_policy.FirstLine, _policy.LaterLine};
    _cleared = false;
}

void RevealToolComponent::ShowTool() {
    RevealToolPart* tool = Tool();
    engine::Transform* place = _toolAppearPosition.Get();
    if (!tool || !place) return;
    // Clear empties both events, so each handler is in them once as long as Clear runs between two
    // calls of ShowTool.
    tool->OnDragStart.Add(this, &RevealToolComponent::DragStart);
    tool->OnDragEnd.Add(this, &RevealToolComponent::DragEnd);
    HookTargets();
    engine::Transform& moved = tool->GetTransform();
    // The parts run one after another: with the default duration of 1 s the tool arrives at 1 s,
    // is squashed at 1.15 s and has its normal scale again at 1.3 s, when Ready runs.
    _toolMoveSequence = engine::Sequence::Create(*this)
                            .Append(engine::Tween::Move(*this, moved, place->Position(), _toolAppearDuration)
                                        .SetEase(engine::Ease::InOutSine))
                            .AppendCallback([this] { Arrived(); })
                            .Append(engine::Tween::Scale(*this, moved, kSquash, kSquashTime))
                            .Append(engine::Tween::Scale(*this, moved, engine::Vec3{1, 1, 1}, kSquashTime))
                            .OnComplete([this] { Ready(); });
}

void RevealToolComponent::Arrived() {
    PlayVoice();
    engine::ParticleSystem* highlight = _highlightParticle.Get();
    RevealToolPart* tool = Tool();
    if (!highlight || !tool) return;
    highlight->GetTransform().SetPosition(tool->GetTransform().Position());
    highlight->Play();
}

void RevealToolComponent::Ready() {
    RevealToolPart* tool = Tool();
    if (!tool) return;
    // False unlocks the tool; Completion locks it again with true.
    tool->SetUsedState(false);
    engine::Transform* place = _toolAppearPosition.Get();
    if (RevealToolPulse* pulse = Pulse(); pulse && place) pulse->Initialize(*place);
    if (RevealToolHint* hint = Hint()) hint->Initialize();
}

// The first arrival on the device speaks; later ones leave their line to the hint paw's appearances.
void RevealToolComponent::PlayVoice() {
    AudioSystemProvider* audio = _audioSystem.Get();
    if (engine::PlayerPrefs::GetInt(_policy.VoicePref, 0) == 0) {
        if (audio) PlayLine(*audio, _voices.front(), _policy.VoiceDelay);
        // Set even when there is no audio provider, so the first arrival counts as spoken either
        // way.
        engine::PlayerPrefs::SetInt(_policy.VoicePref, 1);
        return;
    }
    RevealToolHint* hint = Hint();
    if (!hint) return;
    // The hint keeps this callback, so it holds the audio weakly and copies the line and the delay
    // instead of reaching back into this component.
    engine::WeakRef<AudioSystemProvider> voice = audio;
    hint->onTutor = [voice, line = _voices.back(), delay = _policy.VoiceDelay] {
        if (AudioSystemProvider* a = voice.Get()) PlayLine(*a, line, delay);
    };
}

void RevealToolComponent::DragStart() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlaySoundLoop(_policy.Loop, _policy.LoopVolume, 1);
    if (FirstDragAction) {
        // Moved out and emptied before the call, so the action can register another one for a
        // later drag without having it wiped.
        std::function<void()> action = std::move(FirstDragAction);
        FirstDragAction = nullptr;
        action();
    }
    _derustToolOnDrag = true;
    SetTargetsActive(true);
    // A flight still running would pull the tool away from the drag.
    _toolMoveSequence.Kill();
}

void RevealToolComponent::DragEnd() {
    StopLoop();
    _derustToolOnDrag = false;
    SetTargetsActive(false);
    RevealToolPart* tool = Tool();
    engine::Transform* place = _toolAppearPosition.Get();
    if (!tool || !place) return;
    _toolMoveSequence =
        engine::Sequence::Create(*this)
            .Append(engine::Tween::Move(*this, tool->GetTransform(), place->Position(), _toolAppearDuration)
                        .SetEase(engine::Ease::InOutSine))
            .OnComplete([this] {
                if (RevealToolPulse* pulse = Pulse()) pulse->StartAnimation();
                if (RevealToolHint* hint = Hint()) hint->StartAnimation();
            });
}

void RevealToolComponent::Update() {
    if (!_derustToolOnDrag) {
        // Held at zero between drags, so each drag waits a full interval before its first mask.
        _counter = 0;
        return;
    }
    _counter += engine::Time::DeltaTime();
    // At 60 frames a second one frame gives about 0.017 s, short of the default 0.03 s, and two
    // give 0.033 s, so a mask drops every second frame. The reset below discards the surplus.
    if (_counter < maskCreationRate) return;
    DropMask();
    _counter = 0;
}

void RevealToolComponent::DropMask() {
    if (!_maskPrefab) return;
    engine::SpriteMask& mask = _maskPrefab(GetEngine(), GetTransform());
    engine::Transform& placed = mask.GetTransform();
    placed.SetPosition(MaskPoint());
    // Set in world space, so the mask lies unturned whatever the rotation of its parent.
    placed.SetRotation(engine::Quat::Identity());
    DressMask(mask);
    _masks.emplace_back(&mask.GetGameObject());
}

void RevealToolComponent::CountTouch() {
    // With 10 targets each touch adds 0.1: nine give about 0.9, below the default threshold of
    // 0.95, and the tenth completes the task. With 20 targets the nineteenth lands at about 0.95,
    // where float rounding decides.
    _progress += 1.0f / static_cast<float>(TargetCount());
    if (_progress >= _completionThreshold) Completion(true);
}

void RevealToolComponent::Completion(bool endStep) {
    // With GuardCompletion set, a second completion in the same run stops here, so the step is not
    // ended twice; Initialize resets the flag.
    if (_policy.GuardCompletion && _cleared) return;
    _cleared = true;
    StopLoop();
    RevealToolPart* tool = Tool();
    engine::Transform* hide = _toolHidePosition.Get();
    if (tool && hide) {
        // This flight is not stored in _toolMoveSequence, so the Kill in Clear does not reach it.
        engine::Tween::Move(*this, tool->GetTransform(), hide->Position(), _toolAppearDuration)
            .SetEase(engine::Ease::InOutSine);
    }
    if (tool) tool->SetUsedState(true);
    StopTargets();
    _derustToolOnDrag = false;
    // Empties the list before the step ends, so a Clear reached through CompleteComponents finds
    // none of these masks and cannot destroy them at once.
    DropMasks(kMasksLinger);
    if (!endStep) return;
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

void RevealToolComponent::Clear() {
    // Runs the completion without ending the step. Masks it hands over still linger for 0.5 s,
    // since DropMasks(0) below then finds an empty list.
    if (_policy.CompleteOnClear) Completion(false);
    _progress = 0;
    // A station left while the tool is held: its loop sound would play on.
    if (_derustToolOnDrag) StopLoop();
    _derustToolOnDrag = false;
    _toolMoveSequence.Kill();
    DropMasks(0);
    if (RevealToolPart* tool = Tool()) {
        tool->OnDragEnd.Clear();
        tool->OnDragStart.Clear();
    }
    if (SubModuleProvider* parts = _subProvider.Get()) parts->Clear();
    UnhookTargets();
    FirstDragAction = nullptr;
}

void RevealToolComponent::StopLoop() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->StopLoopingEffect();
}

void RevealToolComponent::DropMasks(float delay) {
    for (const auto& ref : _masks) {
        engine::GameObject* mask = ref.Get();
        // A mask destroyed elsewhere in the meantime reads as null here and is skipped.
        if (!mask) continue;
        if (delay > 0) {
            engine::Destroy(*mask, delay);
        } else {
            engine::Destroy(*mask);
        }
    }
    _masks.clear();
}

}  // namespace game
