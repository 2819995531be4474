/*
 * Drives one kind of microbe through a wash, working on the slot record held by the car.
 * SpawnMicrobe draws the run's slots and starts them, MicrobeStop halts those picks, and
 * MicrobeSpawnAfterDeath searches all slots for a replacement. Clear then makes the slots
 * available again. The record is looked up afresh in each call instead of being kept.
 */
#include "game/stations/cleaning/MicrobeLogicBase.h"

#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Physics2D.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/cleaning/EFoamPointComponent.h"
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"
#include "game/stations/tools/PartContext.h"

namespace game {

namespace {

// How near unrinsed foam a free slot must lie to send out a replacement.
constexpr float kFoamReach = 0.5f;

}  // namespace

MicrobeInfo* MicrobeLogicBase::Record() const {
    auto* slots = PartContext::CarComponent<EMicrobeCreatePointComponent>(*this);
    return slots ? slots->Info(Kind()) : nullptr;
}

void MicrobeLogicBase::SpawnMicrobe() {
    AudioSystemInit();
    auto* slots = PartContext::CarComponent<EMicrobeCreatePointComponent>(*this);
    if (!IsUsed || !slots) return;
    // Set before the record is checked; Clear does its work only after this.
    _startModule = true;
    slots->GetMicrobeList(_currentMicrobe, Kind());
    MicrobeInfo* record = slots->Info(Kind());
    if (!record) return;
    for (const auto& ref : record->CurrentMicrobePoint) {
        if (EMicrobeComponent* microbe = ref.Get()) BringOut(*microbe, false);
    }
}

void MicrobeLogicBase::BringOut(EMicrobeComponent& microbe, bool underFoam) {
    microbe.GetGameObject().SetActive(true);
    microbe.SetScale(false);
    // Slot patrol ends are stored as offsets from the car, so the microbe needs the car's present
    // position each time it comes out.
    if (EntityBaseModel* car = PartContext::Car(*this)) microbe.PointNew(car->GetTransform().Position());
    microbe.Init(underFoam);
    SubscribeSoundToEvents(microbe);
}

void MicrobeLogicBase::MicrobeStop() {
    MicrobeInfo* record = Record();
    if (!IsUsed || !record) return;
    for (const auto& ref : record->CurrentMicrobePoint) {
        if (EMicrobeComponent* microbe = ref.Get()) microbe->SetMove(false);
    }
}

bool MicrobeLogicBase::MicrobeSpawnAfterDeath(std::function<void()> onComplete) {
    AudioSystemInit();
    MicrobeInfo* record = Record();
    if (!IsUsed || !record) return false;
    for (const auto& ref : record->MicrobePoint) {
        EMicrobeComponent* slot = ref.Get();
        // Slots are tried in stored order, and the first that fits wins, not the nearest.
        if (!slot || !Qualifies(*slot)) continue;
        BringOut(*slot, ReplacementUnderFoam());
        // The handler is moved only on the path that returns, so a search that finds nothing
        // leaves it unused.
        slot->onComplete = std::move(onComplete);
        return true;
    }
    return false;
}

bool MicrobeLogicBase::Qualifies(const EMicrobeComponent& slot) const {
    // An active slot is already out, and one with NewLife set has had its turn until Clear resets
    // the flag.
    if (slot.GetGameObject().ActiveSelf() || slot.NewLife()) return false;
    for (engine::Collider2D* near :
         engine::Physics2D::OverlapCircleAll(slot.GetTransform().Position().XY(), kFoamReach)) {
        auto* point = near->GetGameObject().GetComponent<EFoamPointComponent>();
        // One point that is not yet clean is enough; colliders without a foam point are ignored.
        if (point && !point->Clean()) return true;
    }
    return false;
}

void MicrobeLogicBase::Clear() {
    MicrobeInfo* record = Record();
    if (!IsUsed || !_startModule) return;
    _startModule = false;
    if (!record) return;
    // Goes over every slot and not just the picked ones, because replacements come from outside
    // the picked list.
    for (const auto& ref : record->MicrobePoint) {
        if (EMicrobeComponent* microbe = ref.Get()) microbe->SetNewLife(false);
    }
}

void MicrobeLogicBase::AudioSystemInit() {
    _audioSystem = PartContext::Audio(*this);
    using enum AudioKey;
    // The lists are assigned, not appended to, so calling this at each spawn and replacement
    // doesn't make them grow.
    _audioKeysHit = {goblin_fairy_hurt_pain_05_Wash, goblin_fairy_hurt_pain_10_Wash, goblin_fairy_hurt_pain_18_Wash};
    _audioKeysDead = {Microb_1, Microb_2, Microb_3, Microb_4};
}

void MicrobeLogicBase::SubscribeSoundToEvents(EMicrobeComponent& micro) {
    // The microbe keeps these handlers, so they hold the part weakly and stay silent once it is
    // gone.
    engine::WeakRef<MicrobeLogicBase> self(this);
    micro.onDamage = [self] {
        if (MicrobeLogicBase* part = self.Get()) part->PlayRandom(part->_audioKeysHit);
    };
    auto dead = [self] {
        if (MicrobeLogicBase* part = self.Get()) part->PlayRandom(part->_audioKeysDead);
    };
    micro.onKill = dead;
    micro.onPenaStart = dead;
}

void MicrobeLogicBase::PlayRandom(const std::vector<AudioKey>& keys) {
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlayRandomEffect(keys, 1);
}

}  // namespace game
