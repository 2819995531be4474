#pragma once

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

class EngineTutorComponent;

// Builds "EngineTutor" under `parent` (the engine station's root, laid out around the car at the origin): the
// tutorial with its kit (BuildTutorKit, one hint effect per stage) and a record per TutorEngineType: the ghost air
// gun with its ghost hose from the gun's working point over the engine picture; a fading ghost gear from a slot
// into the gear chest; a fading ghost gear from the conveyor onto a slot; three fading ghost bottles, one per
// bottle in Bottle order, from the conveyor onto the fillers. The reference lives as long as the tutorial.
EngineTutorComponent& BuildEngineTutor(engine::Engine& engine, engine::Transform& parent);

}  // namespace game
