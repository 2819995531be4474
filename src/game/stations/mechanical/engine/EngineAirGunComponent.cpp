/*
 * Runs the step as a countdown of blown puffs. SetAirGunItem prepares the gears, sends the puffs
 * in and schedules the gun; each puff reports back through the callback it got in Init, which
 * leads to EndItem. When _complete reaches zero, EndItem raises OnComplete at once, while
 * CompleteComponentLogic is handed to the gun and waits for its return. Parts and car components
 * are looked up on each use and skipped if absent.
 */
#include "game/stations/mechanical/engine/EngineAirGunComponent.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Random.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/engine/ECreatSmokeAirGunComponent.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/ESmokeEngineComponent.h"
#include "game/stations/tools/SubAirGunPistolComponent.h"
#include "game/stations/tools/SubBubbleEffectComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"
#include "game/stations/tools/SubPistolPulsarComponent.h"
#include "game/visit/Hose/SubHoseRender.h"

namespace game {

void EngineAirGunComponent::SetAirGunItem() {
    Play = true;
    _audioSystem = StationLinks::Audio(Module());
    if (auto* gears = CarPart<EEngineGearsSystemComponent>()) {
        gears->EnableGears(true);
        // EnableGears shows the gears but leaves their dots alone; this call shows the dots as
        // well.
        gears->DisableGears(false);
    }
    ShowPuffs();
    _sequence = engine::Sequence::Create(*this).AppendInterval(kGunDelay).AppendCallback([this] { BringGun(); });
}

// Each puff's home is where the layout put it; Init takes it near the parent's origin to fly in from there.
void EngineAirGunComponent::ShowPuffs() {
    auto* smoke = CarPart<ECreatSmokeAirGunComponent>();
    if (!smoke) return;
    smoke->GetSmokeList(_smoke);
    // Set before the first puff is started, so a hit counts down from the full number.
    _complete = static_cast<int>(smoke->CurrentSmoke.size());
    for (const auto& ref : smoke->CurrentSmoke) {
        ESmokeEngineComponent* puff = ref.Get();
        if (!puff) continue;
        const engine::Sprite* picture = nullptr;
        // With no pictures there is nothing to index, and the puff gets a null picture.
        if (!_smokeSprite.empty()) {
            picture =
                _smokeSprite[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_smokeSprite.size())))];
        }
        // Has to be read before Init, or the random start would be taken for the home.
        engine::Vec3 home = puff->GetTransform().Position();
        puff->Init(Guarded(&EngineAirGunComponent::EndItem), picture);
        // Shown only once Init has brought it to scale 0, so it does not appear at full size
        // before flying in.
        puff->GetGameObject().SetActive(true);
        puff->Move(home);
        _pointList.emplace_back(puff);
    }
}

void EngineAirGunComponent::BringGun() {
    SetHose();
    // The voice is passed as the gun's arrival callback, so it does not talk over an empty view.
    SetPistol(Guarded(&EngineAirGunComponent::VoiceBegine));
    SetEffect();
    SetPulsar();
}

void EngineAirGunComponent::VoiceBegine() {
    StationLinks::PlayFirstTimeVoice(_audioSystem.Get(), "CompressEngine", VoiceKey::murkosh_motor_fan_tutor, true);
}

void EngineAirGunComponent::EndItem() {
    AudioSystemProvider* audio = _audioSystem.Get();
    if (audio) audio->PlaySoundEffect(AudioKey::Whoosh2_Engine, 0.3f);
    // With 8 puffs, the first seven reports play the sound and stop here with 7 down to 1 left;
    // the eighth reaches 0 and goes on.
    if (--_complete > 0) return;
    if (audio) audio->PlaySupportVoice(1);
    _pointList.clear();
    // The gun is sent back before OnComplete is raised, so its return is already under way when
    // listeners run.
    EndHose(Guarded(&EngineAirGunComponent::CompleteComponentLogic));
    EndBubbleEffect();
    EndPulsar();
    // BlowAway reports before it builds its flight, so the last puff is still in place when
    // listeners hear this.
    RaiseOnComplete();
}

SubPistolDragComponent* EngineAirGunComponent::GetDrag() const {
    return Part<SubPistolDragComponent>();
}

void EngineAirGunComponent::SetHose() {
    if (auto* hose = Part<SubHoseRender>()) hose->SetHose();
}

void EngineAirGunComponent::SetPistol(std::function<void()> onComplete) {
    if (auto* gun = Part<SubAirGunPistolComponent>()) gun->SetDrag(std::move(onComplete));
}

void EngineAirGunComponent::SetEffect() {
    if (auto* effect = Part<SubBubbleEffectComponent>()) effect->SetEffect();
}

void EngineAirGunComponent::SetPulsar() {
    if (auto* pulsar = Part<SubPistolPulsarComponent>()) pulsar->SetPulsar();
}

void EngineAirGunComponent::EndHose(std::function<void()> onComplete) {
    if (auto* gun = Part<SubAirGunPistolComponent>()) gun->HoseEnd(std::move(onComplete));
}

void EngineAirGunComponent::EndBubbleEffect() {
    if (auto* effect = Part<SubBubbleEffectComponent>()) effect->BubbleEnd();
}

void EngineAirGunComponent::EndPulsar() {
    if (auto* pulsar = Part<SubPistolPulsarComponent>()) pulsar->EndPulsar();
}

void EngineAirGunComponent::Clear() {
    // Drops a pending BringGun: without this, a step cleared within the first second would still
    // bring the gun out afterwards.
    _sequence.Kill();
    Play = false;
    HideContainer();
    // These are weak references, so the puffs are only forgotten here, not hidden or destroyed.
    _pointList.clear();
    ClearParts();
}

}  // namespace game
