/*
 * Shows the change from the stage before the system's cursor to the stage at it.
 * PlayAnimationNextModule picks one of three ways: an immediate swap, a slide, or a wait behind
 * the curtain window. The animated ways end in ThenHide, which hands over and then hides the old
 * stage. Their handles are kept in _sequences so that Clear can stop them midway.
 */
#include "game/SystemCore/Scripts/Core/Module/ModuleAnimation.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"

namespace game {

namespace {

// Null for an index outside the list as well as for a destroyed stage, so callers can pass cursor
// - 1 unchecked: at cursor 0 that is -1 and there is no previous stage.
engine::GameObject* ModuleObject(const std::vector<engine::WeakRef<AbstractModuleModel>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    AbstractModuleModel* module = list[index].Get();
    return module ? &module->GetGameObject() : nullptr;
}

// The hide of the previous stage goes with the completion; a destroyed stage is skipped.
std::function<void()> ThenHide(std::function<void()> onComplete, engine::GameObject* previous) {
    engine::WeakRef<engine::GameObject> prev(previous);
    return [onComplete = std::move(onComplete), prev] {
        // The hand-over comes first, so the new stage has had its chance to start before the old
        // one disappears. The weak reference is read only afterwards, because the callback may
        // have destroyed the old stage.
        if (onComplete) onComplete();
        if (engine::GameObject* p = prev.Get()) p->SetActive(false);
    };
}

}  // namespace

void ModuleAnimation::PlayAnimationNextModule(std::function<void()> onComplete) {
    ModuleSystem* system = _system.Get();
    if (!system) return;
    const auto& list = system->GetListModule();
    // The cursor must already stand on the new stage when this runs; NextStage advances it before
    // the call.
    int cursor = system->GetCurrentModuleIndex();
    engine::GameObject* next = ModuleObject(list, cursor);
    engine::GameObject* previous = ModuleObject(list, cursor - 1);
    const ModuleSettingsAnimation& s = SettingsAnimation;
    if (!s.UseAnimation) {
        if (s.UseEnabledModule && previous) previous->SetActive(false);
        // Without animation the callback runs inside this call, not on a later frame.
        if (onComplete) onComplete();
        return;
    }
    if (next) next->GetTransform().SetPosition(s.StartModulePos);
    if (s.TypeAnimation == TypeModuleSwapAnimation::MoveScreen) {
        Slide(next, previous, std::move(onComplete));
    } else {
        Curtain(previous, std::move(onComplete));
    }
}

void ModuleAnimation::Slide(engine::GameObject* next, engine::GameObject* previous, std::function<void()> onComplete) {
    const ModuleSettingsAnimation& s = SettingsAnimation;
    engine::Sequence sequence = engine::Sequence::Create(*this);
    if (next) {
        sequence.Append(engine::Tween::Move(*this, next->GetTransform(), s.EnableModulePos, s.Duration));
    } else {
        // With no next stage to move, an equal wait keeps the hand-over at the same moment.
        sequence.AppendInterval(s.Duration);
    }
    if (s.UseEnabledModule && previous) {
        sequence.Join(engine::Tween::Move(*this, previous->GetTransform(), s.DisableModulePos, s.Duration));
    }
    sequence.OnComplete(ThenHide(std::move(onComplete), previous));
    Hold(sequence);
}

void ModuleAnimation::Curtain(engine::GameObject* previous, std::function<void()> onComplete) {
    ModuleSystem* system = _system.Get();
    if (GamePlaySystemProvider* provider = system ? system->Provider() : nullptr) {
        provider->GetSystem<WindowsSystem>().SwapScreen(WindowScreenType::LoadWindowModule);
    }
    // The curtain waits a fixed 1, whatever Duration says.
    Hold(engine::Sequence::Create(*this).AppendInterval(1).OnComplete(ThenHide(std::move(onComplete), previous)));
}

void ModuleAnimation::Hold(const engine::TweenHandle& change) {
    // Finished handles are dropped at each new change, which keeps the list from growing over many
    // stages.
    std::erase_if(_sequences, [](const engine::TweenHandle& running) { return !running.IsActive(); });
    _sequences.push_back(change);
}

void ModuleAnimation::Clear() {
    std::vector<engine::TweenHandle> running;
    // The member list is emptied before the kills, so the loop does not depend on _sequences
    // staying unchanged.
    running.swap(_sequences);
    for (const engine::TweenHandle& change : running) change.Kill();
}

}  // namespace game
