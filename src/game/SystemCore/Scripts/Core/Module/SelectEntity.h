#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"

namespace game {

class GamePlaySystemProvider;

// The start button's handler: starts a visit with a random car, a random type of the first four, or a set type.
class SelectEntity : public engine::Component {
public:
    // Scene values
    engine::WeakRef<GamePlaySystemProvider> _provider;
    EntitySelectType _type = EntitySelectType::PassengerCar;
    bool _useRandomType = false;
    bool _useDefaulTLaunch = true;

    void OnSelectEntity();
};

}  // namespace game
