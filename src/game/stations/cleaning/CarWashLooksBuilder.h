#pragma once

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class EAirGunItemComponent;

// Gives a car template being built the looks of the radiator and windshield washes, each component on the root and
// listed in the car's EntityCProvider (the targets are not):
// - ECreatAirGunItemComponent: the air-gun targets laid over the radiator grille
//   ("View_WashRadiatorModule/RadiatorGrille"), each an inactive "AirGunItem" under
//   "View_WashRadiatorModule/AirGunItems";
// - ERadiatorAnimationComponent: the radiator picture "Radiator" over the grille, above the car's parts, with its
//   mask and the light band "RadiatorLight" between "LightStart" and "LightEnd";
// - EWiperAnimationComponent: the wipers "WiperLeft" and "WiperRight" at the foot of the windshield glass
//   ("View_WindShieldModule/WindShieldGlass") and their spray.
// Call it once the car's stage points exist; a car without the grille, the glass or the EntityCProvider is
// refused with std::logic_error naming what is missing.
void BuildCarWashLooks(engine::Engine& engine, engine::GameObject& car);

// A dormant air-gun target under `parent`: the component with its trigger, the leaf picture and one burst per leaf
// picture, and the insect (a skeleton of "insects" with its event table), hidden. The reference lives as long as
// the object.
EAirGunItemComponent& BuildAirGunItem(engine::Engine& engine, engine::Transform& parent);

}  // namespace game
