#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The rules a car template's radiator and windshield looks must meet, one line per breach (empty when all hold),
// each naming the car, the component and the rule:
// - ECreatAirGunItemComponent, ERadiatorAnimationComponent and EWiperAnimationComponent are on the car and listed
//   in its EntityCProvider; the air-gun targets are not listed;
// - there are air-gun targets (else the air-gun stage never ends), none missing, each inactive under the radiator
//   view with a trigger collider, its leaf picture, its insect, leaf pictures and one burst per picture;
// - the radiator look has its picture, its Dirt and Clear pictures, its mask, its light band and both light points;
// - both wipers are set and each move lasts more than 0 s.
std::vector<std::string> CheckCarWashLooks(engine::GameObject& car);

}  // namespace game
