#pragma once

#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/stations/tools/SubTutorEffectComponent.h"
#include "game/stations/tools/SubTutorHintComponent.h"
#include "game/stations/tools/SubTutorMoveComponent.h"
#include "game/stations/tools/TutorHintAnimationInfo.h"
#include "game/stations/tools/TutorItemInfo.h"
#include "game/visit/Hose/HoseTemplate.h"

namespace engine {
class Engine;
}

namespace game {

class SubModuleProvider;

// What every idle tutor's kit has.
struct TutorKitLayout {
    // One hint effect per stage index.
    int Stages = 1;
    // The IsUsed of the kit's parts.
    bool Used = true;
    // The hand draws above the raised ghosts.
    int HandOrder = 40;
};

// The kit as a tutor's template holds it; every reference lives as long as the built objects.
struct TutorKitParts {
    SubTutorMoveComponent& Mover;
    SubTutorHintComponent& Hint;
    SubTutorEffectComponent& Effect;
    // The cat hand, a skeleton of "Hand_Cat", hidden until a hint shows; the hint part sits on it.
    engine::Transform& Hand;
};

// The kit of a tutor under `parent`: the mover (no records yet), the cat hand with its hint part and the hint
// particles, one effect per stage; every part is listed in `provider` (the tutor's), in use or not.
TutorKitParts BuildTutorKit(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& provider,
                            const TutorKitLayout& layout = {});

// The next stage record of `mover` for `hand`: start and end points at the local positions `from` and `to` under
// `parent` and a path from one to the other through `via`, its ends bound to the two points so that moving them
// re-routes it; a linear ease and the record's default times. The reference lives until the next record is added.
TutorKit::TutorHintAnimationInfo& AddTutorPath(engine::Engine& engine, engine::Transform& parent,
                                               SubTutorMoveComponent& mover, engine::Transform& hand, engine::Vec3 from,
                                               engine::Vec3 to, const std::vector<engine::Vec3>& via = {});

// A ghost of a stage's tool: the sprite `sprite` at the local position `rest` under `parent`, at the ghost
// tool's OrderItemMin. Rest it under the real tool's working point, where the tool hides it and where the
// tutor's first pass puts the real tool. It is listed in `item` and travels with the hand of `record`.
engine::SpriteRenderer& AddTutorGhost(engine::Engine& engine, engine::Transform& parent, const char* sprite,
                                      engine::Vec3 rest, TutorItemInfo& item, TutorKit::TutorHintAnimationInfo& record);

// The ghost tool's hose: a hose (BuildHose) whose end follows `ghost`, its line kept as the ghost tool's line
// and lowered with it, and its switch part listed in `provider`. Shown by the tutor's SetHose. Lay it along the
// station's own hose, which hides it while it rests.
SubHoseRender& AddTutorGhostHose(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& provider,
                                 const HoseLayout& layout, engine::Transform& ghost, TutorItemInfo& item);

}  // namespace game
