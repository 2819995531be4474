/*
 * Runs the air-gun stage from the tool's entry to its ride back. SetAirGunItem sets up the tool
 * and hands every live target a handler; the targets call EndItem through it, and EndItem counts
 * the calls until the goal is reached. The targets' two hit events only play sounds and leave the
 * count alone. The handlers given to the pistol, the targets' Init and the hose are weak, so they
 * do nothing once the stage is destroyed.
 */
#include "game/stations/cleaning/radiator/CompressedAirGunComponent.h"

#include "engine/Services/Random.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/cleaning/ECreatAirGunItemComponent.h"
#include "game/stations/cleaning/ERadiatorAnimationComponent.h"
#include "game/stations/cleaning/SubRadiatorDirtSpawnComponent.h"
#include "game/stations/cleaning/WeakHandler.h"

namespace game {

namespace {

constexpr float kSmallest = 1;
constexpr float kLargest = 1.35f;

}  // namespace

void CompressedAirGunComponent::Initialize(AbstractModuleModel* module) {
    WashStageComponent::Initialize(module);
    AudioSystemInit();
}

void CompressedAirGunComponent::AudioSystemInit() {
    FetchAudio();
    _audioKeys = {AudioKey::voice_fun_creature_small_mutant_voice_emotes_01_WashRadiator,
                  AudioKey::voice_fun_creature_small_mutant_voice_emotes_02_WashRadiator,
                  AudioKey::voice_fun_creature_small_mutant_voice_emotes_10_WashRadiator};
}

void CompressedAirGunComponent::SetAirGunItem() {
    // Set at the start and not at the goal: the water stage reads this flag to learn whether the
    // air gun was played.
    Play = true;
    SetHose();
    SetPistol(WeakHandler(*this, &CompressedAirGunComponent::VoiceBegin));
    SetEffect();
    CompleteLogic();
    SetPulsar();
    FadeDirt();
}

// Every air-gun stage starts from the dirty radiator; each target grows in as a leaf or an insect.
void CompressedAirGunComponent::CompleteLogic() {
    CarPart<ERadiatorAnimationComponent>().Clear();
    const auto& targets = CarPart<ECreatAirGunItemComponent>().ItemPoints;
    // Count and goal are set before a target gets its handler, so hits from an earlier run cannot
    // carry over.
    _complete = 0;
    SetGoal(targets.size());
    for (const auto& ref : targets) {
        EAirGunItemComponent* target = ref.Get();
        if (!target) continue;
        target->GetGameObject().SetActive(true);
        target->SetVisuals(engine::Random::Range(kSmallest, kLargest));
        target->ColorFade(true);
        target->Init(WeakHandler(*this, &CompressedAirGunComponent::EndItem));
        target->onHitToInsect.Add(this, &CompressedAirGunComponent::InsectHit);
        target->onHitToLeauf.Add(this, &CompressedAirGunComponent::LeafHit);
        // EndItem walks this list at the goal to finish the targets that are still there.
        _pointList.emplace_back(target);
    }
}

void CompressedAirGunComponent::EndItem() {
    // Below the goal a hit is only counted; the rest of the method ends the stage.
    if (!CountHit(_complete)) return;
    for (const auto& ref : _pointList) {
        if (EAirGunItemComponent* target = ref.Get()) target->EndItem();
    }
    FireComplete();
    if (AudioSystemProvider* audio = Audio()) audio->PlaySupportVoice(1);
    // The step's end is handed over as a callback, so it waits for the gun's ride back, while the
    // spray effect and the pulse are ended right away.
    EndHose(WeakHandler(*this, &CompressedAirGunComponent::CompleteComponentLogic));
    EndBubbleEffect();
    EndPulsar();
}

void CompressedAirGunComponent::InsectHit() {
    if (AudioSystemProvider* audio = Audio()) audio->PlayRandomEffect(_audioKeys, kSoundVolume);
}

void CompressedAirGunComponent::LeafHit() {
    if (AudioSystemProvider* audio = Audio()) audio->PlaySoundEffect(AudioKey::Whoosh2_Engine, kSoundVolume);
}

void CompressedAirGunComponent::VoiceBegin() {
    VoiceBegine("CompressRadiator", VoiceKey::murkosh_radiator_fan_tutor);
}

void CompressedAirGunComponent::FadeDirt() {
    if (auto* dirt = FindPart<SubRadiatorDirtSpawnComponent>()) dirt->FadeDirt();
}

}  // namespace game
