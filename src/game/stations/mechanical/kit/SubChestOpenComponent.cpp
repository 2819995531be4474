/*
 * Ties the chest lid to the gears the player drags. SetOpenClose subscribes to each live gear in
 * the car's BrokenList and keeps weak references in _gearsList, which Clear walks to undo the same
 * subscriptions. In between, the gears' events drive the lid: a grab opens it, a release closes
 * it, and a finished drop passes through OpenMask and then CloseMask.
 */
#include "game/stations/mechanical/kit/SubChestOpenComponent.h"

#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/EGearComponent.h"
#include "game/stations/tools/PartContext.h"

namespace game {

void SubChestOpenComponent::SetOpenClose() {
    _audioSystem = PartContext::Audio(*this);
    if (!IsUsed) return;
    auto* set = PartContext::CarComponent<EEngineGearsSystemComponent>(*this);
    if (!set) return;
    for (const auto& ref : set->BrokenList) {
        EGearComponent* gear = ref.Get();
        if (!gear) continue;
        // The list is appended to, not replaced, so a Clear belongs between two calls.
        _gearsList.emplace_back(gear);
        gear->DragStart.Add(this, &SubChestOpenComponent::GearPicked);
        gear->DragEnd.Add(this, &SubChestOpenComponent::GearReleasedAway);
        // OpenMask is virtual, so the override below runs, drop sound included, although the base
        // method is named.
        gear->OnCompleteStart.Add<ChestLid>(this, &ChestLid::OpenMask);
        gear->OnCompleteEnd.Add<ChestLid>(this, &ChestLid::CloseMask);
        gear->OnError.Add(this, &SubChestOpenComponent::GearWrongDrop);
    }
}

void SubChestOpenComponent::Effect(AudioKey key) {
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlaySoundEffect(key, 0.5f);
}

void SubChestOpenComponent::GearPicked() {
    OpenChest();
    Effect(AudioKey::metal_small_movement_06_Engine);
}

void SubChestOpenComponent::GearReleasedAway() {
    CloseChest();
}

// Only the sounds are made here; closing the lid is left to GearReleasedAway.
void SubChestOpenComponent::GearWrongDrop() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlayErrorVoice(1);
    Effect(AudioKey::Error_Engine);
}

void SubChestOpenComponent::OpenMask() {
    Effect(AudioKey::Barefoot_Metal_Engine);
    ChestLid::OpenMask();
}

void SubChestOpenComponent::Clear() {
    if (!IsUsed) return;
    for (const auto& ref : _gearsList) {
        EGearComponent* gear = ref.Get();
        if (!gear) continue;
        // Each Remove names the same object and method as its Add in SetOpenClose; change the two
        // lists together.
        gear->DragStart.Remove(this, &SubChestOpenComponent::GearPicked);
        gear->DragEnd.Remove(this, &SubChestOpenComponent::GearReleasedAway);
        gear->OnCompleteStart.Remove<ChestLid>(this, &ChestLid::OpenMask);
        gear->OnCompleteEnd.Remove<ChestLid>(this, &ChestLid::CloseMask);
        gear->OnError.Remove(this, &SubChestOpenComponent::GearWrongDrop);
    }
    _gearsList.clear();
    HideChest();
}

}  // namespace game
