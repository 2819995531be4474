#pragma once

#include "engine/Core/Vec.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

class RemoveTutorComponent;

// Where the wheel tutorial's ghosts rest and go: the old wheel's ghost ends on the chest, the others' paths are set
// per showing.
struct RemoveTutorLayout {
    engine::Vec3 ChestAt;
    // Out of sight while they rest.
    engine::Vec3 GhostRest{0, -12, 0};
    float TimeBeforeShowing = 3;
    // The ghosts draw above everything the wheel steps show (up to 46), the paw above them.
    int GhostOrder = 47;
    int HandOrder = 60;
    bool Used = true;
};

// Builds "RemoveTutor" under `parent`: the tutorial with its kit (mover, paw, hint effects), one ghost and one mover
// record per stage in TutorRemoveType order (a ghost jack with its wheels; a ghost wrench with the paw's point; the
// old wheel's tyre and rim; the new wheel with a nut and a hole per bolt hole; a bolt's lower part and look), the
// ghost wrench's part and the ghost jack's wheels part. The caller lists it in its station's registry. The reference
// lives as long as the built objects.
RemoveTutorComponent& BuildRemoveTutor(engine::Engine& engine, engine::Transform& parent,
                                       const RemoveTutorLayout& layout);

}  // namespace game
