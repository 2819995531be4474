/*
 * Passes the stage's start and clear on to the balloons of the scene's list, skipping references
 * that no longer resolve.
 */
#include "game/visit/Win/WinBalloonAnimationComponent.h"

#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

void WinBalloonAnimationComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
}

void WinBalloonAnimationComponent::StartBalloonAnimation() {
    for (const auto& ref : _allSubBallonComponent) {
        SubBalloonComponent* balloon = ref.Get();
        // The holder is switched on rather than the balloon, so a balloon without a holder is
        // skipped.
        if (engine::GameObject* parent = balloon ? balloon->ParrentObject.Get() : nullptr) parent->SetActive(true);
    }
}

void WinBalloonAnimationComponent::Clear() {
    for (const auto& ref : _allSubBallonComponent) {
        if (SubBalloonComponent* balloon = ref.Get()) balloon->Clear();
    }
}

}  // namespace game
