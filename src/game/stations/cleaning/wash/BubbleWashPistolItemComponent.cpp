#include "game/stations/cleaning/wash/BubbleWashPistolItemComponent.h"

#include "engine/Services/Random.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/SubWashMicrobeLogicComponent.h"
#include "game/stations/cleaning/WeakHandler.h"
#include "game/stations/tools/SubBubbleEffectComponent.h"
#include "game/stations/tools/SubBubblePistolComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"
#include "game/stations/tools/SubPistolPulsarComponent.h"
#include "game/visit/Hose/SubHoseRender.h"

namespace game {

void BubbleWashPistolItemComponent::SetBubblePistolItem() {
    BeginStage();
    SetHose();
    SetPistol(WeakHandler(*this, &BubbleWashPistolItemComponent::VoiceBegin));
    SetPulsar();
    CompleteLogic();
    MicrobeSpawn();
    SetEffect();
}

// Every body point waits clear at a random size, with a random foam picture.
void BubbleWashPistolItemComponent::CompleteLogic() {
    const auto& points = CarPart<ECreatStagePointComponent>().FoamPoints;
    _complete = 0;
    SetGoal(points.size());
    for (const auto& ref : points) {
        EFoamPointComponent* point = ref.Get();
        if (!point) continue;
        point->SetVisuals(engine::Random::Range(_bubleScale.x, _bubleScale.y), DrawOne(_bubbleSprite), false);
        point->GetGameObject().SetActive(true);
        point->Init(WeakHandler(*this, &BubbleWashPistolItemComponent::EndBubble), DrawOne(_bubbleSprite));
        _pointList.emplace_back(point);
    }
}

void BubbleWashPistolItemComponent::EndBubble() {
    if (!CountHit(_complete)) return;
    for (const auto& ref : _pointList) {
        if (EFoamPointComponent* point = ref.Get()) point->ColorFade(FoamType::Bubble, false);
    }
    FireComplete();
    if (AudioSystemProvider* audio = Audio()) audio->PlaySupportVoice(1);
    EndHose(WeakHandler(*this, &BubbleWashPistolItemComponent::CompleteComponentLogic));
    EndBubbleEffect();
    MicrobeStop();
    EndPulsar();
}

ToolHandle* BubbleWashPistolItemComponent::GetDrag() const {
    return FindPart<SubPistolDragComponent>();
}

void BubbleWashPistolItemComponent::VoiceBegin() {
    VoiceBegine("BubbleWash", VoiceKey::murkosh_foam_tutor);
}

void BubbleWashPistolItemComponent::SetHose() {
    Part<SubHoseRender>().SetHose();
}

void BubbleWashPistolItemComponent::SetPistol(std::function<void()> onArrived) {
    Part<SubBubblePistolComponent>().SetDrag(std::move(onArrived));
}

void BubbleWashPistolItemComponent::SetPulsar() {
    Part<SubPistolPulsarComponent>().SetPulsar();
}

void BubbleWashPistolItemComponent::SetEffect() {
    Part<SubBubbleEffectComponent>().SetEffect();
}

void BubbleWashPistolItemComponent::EndHose(std::function<void()> onGone) {
    Part<SubBubblePistolComponent>().HoseEnd(std::move(onGone));
}

void BubbleWashPistolItemComponent::EndBubbleEffect() {
    Part<SubBubbleEffectComponent>().BubbleEnd();
}

void BubbleWashPistolItemComponent::EndPulsar() {
    Part<SubPistolPulsarComponent>().EndPulsar();
}

void BubbleWashPistolItemComponent::MicrobeSpawn() {
    SpawnMicrobesOnce<SubWashMicrobeLogicComponent>();
}

void BubbleWashPistolItemComponent::MicrobeStop() {
    if (auto* microbes = FindPart<SubWashMicrobeLogicComponent>()) microbes->MicrobeStop();
}

}  // namespace game
