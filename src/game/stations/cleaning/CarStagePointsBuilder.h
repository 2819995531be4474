#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class ECreatStagePointComponent;

// Gives a car template being built its stage points: an ECreatStagePointComponent on the root, listed in the
// car's EntityCProvider, whose sets are laid out over the car's pictures and baked as inactive points:
// - "DefaultElement": the foam, dirt and rust sets over the body ("Corpys"), under "FoamPoints", "DirtPoints" and
//   "RustPoints" (the rust set holds positions only);
// - "View_WindShieldModule": a windshield glass over the front picture ("WashCorpus"), with the windshield and
//   windshield-dirt sets over it under "WindShieldPoints" and "WindShieldDirtPoints";
// - "View_WashRadiatorModule": a radiator grille over the radiator picture ("RadiatorCorpus"), with the radiator
//   and radiator-dirt sets over it under "RadiatorFoamPoints" and "RadiatorDirtPoints".
// Call it once the car's views and its EntityCProvider exist; a car without them is refused with
// std::logic_error naming what is missing.
ECreatStagePointComponent& BuildCarStagePoints(engine::Engine& engine, engine::GameObject& car);

}  // namespace game
