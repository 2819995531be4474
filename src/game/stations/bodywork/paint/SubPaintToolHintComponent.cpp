/*
 * Fits the shared tool hint to the spray can. FindTool and FindPulse search the sub-modules anew
 * at each call and give null without a provider, while DressGhost copies the can's current patch
 * to the ghost.
 */
#include "game/stations/bodywork/paint/SubPaintToolHintComponent.h"

#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/bodywork/paint/SubPaintToolComponent.h"
#include "game/stations/bodywork/paint/SubPaintToolPulsatorComponent.h"

namespace game {

RevealToolPart* SubPaintToolHintComponent::FindTool() const {
    SubModuleProvider* provider = _subProvider.Get();
    return provider ? provider->GetSubModuleComponent<SubPaintToolComponent>() : nullptr;
}

RevealToolPulse* SubPaintToolHintComponent::FindPulse() const {
    SubModuleProvider* provider = _subProvider.Get();
    return provider ? provider->GetSubModuleComponent<SubPaintToolPulsatorComponent>() : nullptr;
}

void SubPaintToolHintComponent::DressGhost(RevealToolPart& tool) {
    engine::SpriteRenderer* patch = _toolColorSprite.Get();
    // The shared hint passes a general tool part, so the cast picks out the can. A can without a
    // patch gives a null sprite, and that is passed on to the ghost as well.
    if (auto* can = dynamic_cast<SubPaintToolComponent*>(&tool); can && patch) patch->SetSprite(can->GetColorSprite());
}

}  // namespace game
