#pragma once

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

class ClientDepartureCustomizationsComponent;
class ClientDepartureMoveComponent;

// The last stage of a visit, in three steps: the car shows off its kit, the client thanks the mechanic and the car
// reverses while the street scrolls back, then the car drives away. Its last step moves the visit past its last
// stage, which ends the visit.
class ClientDepartureModule : public AbstractModuleModel {
public:
    void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) override;
    void NextModule() override;
    void Complete() override {}
    void ClearModule() override;

private:
    ClientDepartureMoveComponent& Move() const;

    engine::WeakRef<ClientDepartureMoveComponent> _clientDepartureMoveComponent;
    engine::WeakRef<ClientDepartureCustomizationsComponent> _clientDepartureCustomizationsComponent;
};

}  // namespace game
