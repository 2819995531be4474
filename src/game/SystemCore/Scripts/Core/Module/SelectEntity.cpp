/*
 * Turns the scene's launch flags into an id and starts a visit with it. The default launch wins
 * over the random type, which wins over the set type; without a provider no visit starts.
 */
#include "game/SystemCore/Scripts/Core/Module/SelectEntity.h"

#include "engine/Services/Random.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"

namespace game {

void SelectEntity::OnSelectEntity() {
    int id;
    if (_useDefaulTLaunch) {
        id = -1;
    } else if (_useRandomType) {
        id = engine::Random::Range(0, 4);  // PassengerCar, Minivan, MonsterTruck or Truck; never SportCar
    } else {
        id = static_cast<int>(_type);
    }
    if (GamePlaySystemProvider* provider = _provider.Get()) provider->GetSystem<ModuleSystem>().StartGame(id);
}

}  // namespace game
