/*
 * Supplies the shared hint code with the grinder and its pulse. Both are looked up by type in the
 * part registry at each call, not stored, and without a registry both come back null.
 */
#include "game/stations/bodywork/derust/SubDerustToolHintComponent.h"

#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/bodywork/derust/SubDerustTool.h"
#include "game/stations/bodywork/derust/SubDerustToolPulsatorComponent.h"

namespace game {

RevealToolPart* SubDerustToolHintComponent::FindTool() const {
    SubModuleProvider* provider = _subProvider.Get();
    return provider ? provider->GetSubModuleComponent<SubDerustTool>() : nullptr;
}

RevealToolPulse* SubDerustToolHintComponent::FindPulse() const {
    SubModuleProvider* provider = _subProvider.Get();
    return provider ? provider->GetSubModuleComponent<SubDerustToolPulsatorComponent>() : nullptr;
}

}  // namespace game
