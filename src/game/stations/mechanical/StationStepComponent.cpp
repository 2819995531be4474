/*
 * Carries a mechanical step from start to end: Initialize ties it to its module and parts,
 * SetParentSetting shows its view, and CompleteComponentLogic hides the view and returns control
 * to the module.
 */
#include "game/stations/mechanical/StationStepComponent.h"

#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

void StationStepComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    if (SubModuleProvider* provider = _subProvider.Get()) provider->Initialize(module);
}

void StationStepComponent::SetParentSetting(const EParentElementModel* parentContainer) {
    if (parentContainer) ParentContainer = parentContainer->ParentObject;
    if (engine::GameObject* container = ParentContainer.Get()) container->SetActive(true);
}

void StationStepComponent::HideContainer() {
    if (engine::GameObject* container = ParentContainer.Get()) container->SetActive(false);
}

void StationStepComponent::CompleteComponentLogic() {
    // Hiding has to come before CompleteComponents: the next step starts inside that call and may
    // show the same container, which a later hide would switch off again.
    HideContainer();
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

void StationStepComponent::RaiseOnComplete() const {
    if (std::function<void()> raise = OnComplete) raise();
}

void StationStepComponent::ClearParts() {
    if (SubModuleProvider* provider = _subProvider.Get()) provider->Clear();
}

}  // namespace game
