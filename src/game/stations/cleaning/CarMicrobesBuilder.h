#pragma once

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class EMicrobeComponent;
class EMicrobeCreatePointComponent;

// Gives a car template being built its microbe slots: an EMicrobeCreatePointComponent on the root, listed in the
// car's EntityCProvider (the microbes are not), with
// - the Wash slots over the body ("DefaultElement/Corpys"), under "DefaultElement/WashMicrobes";
// - the WindShield slots over the windshield glass ("View_WindShieldModule/WindShieldGlass"), under
//   "View_WindShieldModule/WindShieldMicrobes".
// Each slot is a dormant microbe named "Microbe_<n>" in its parent. Call it once the car's stage points exist; a car
// without the pictures or the EntityCProvider is refused with std::logic_error naming what is missing.
EMicrobeCreatePointComponent& BuildCarMicrobes(engine::Engine& engine, engine::GameObject& car);

// A dormant microbe under `parent`: the component with its trigger, the body and mask skeletons ("Microbs", with
// their event tables) and the death burst. The reference lives as long as the object.
EMicrobeComponent& BuildMicrobe(engine::Engine& engine, engine::Transform& parent);

}  // namespace game
