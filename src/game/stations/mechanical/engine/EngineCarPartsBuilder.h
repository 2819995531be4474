#pragma once

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ESmokeEngineComponent;

// Adds the engine station's parts to a car whose views and EntityCProvider are built, in its engine view
// "View_EngineModule" (the EngineModelElement group's object):
// - "EngineBay", the close-up engine picture;
// - "Gears": five slots "Slot_0".."Slot_4", each a "Gear" (its four looks mech_gear_<k>, _broken, _outline,
//   _conveyor, a circle collider) and its axle "Dot", held by an EEngineGearsSystemComponent breaking three a visit;
// - "Smoke": the dust puffs, laid over the engine picture by ECreatSmokeAirGunComponent::CreateStagePoints.
// The car's Gear finish effect moves over the engine picture. Both car components join the car's EntityCProvider. A car
// without the view or the registry is refused with std::logic_error naming what is missing.
void BuildEngineCarParts(engine::Engine& engine, engine::GameObject& root);

// One hidden dust puff under `parent`: its picture, a trigger circle and its ESmokeEngineComponent. The reference
// lives as long as the puff.
ESmokeEngineComponent& BuildSmokePuff(engine::Engine& engine, engine::Transform& parent);

}  // namespace game
