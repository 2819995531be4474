#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Render/ParticleSystem.h"
#include "game/stations/bodywork/kit/RevealHintPass.h"

namespace engine {
class Engine;
}

namespace game {

// What the reveal tools' builders (the spray can, the grinder) lay out alike. The references live as long as their
// objects.
struct RevealToolBuilding {
    // The hint paw's pass under `holder`, into `info`: the pose points "HintStart" (at `start`) and "HintEnd" (at
    // the path's last point, turned 12 degrees and shrunk to 0.9), the spline "HintPath" through `path`, and the
    // hidden "Body" holding the paw "Paw" (the "Hand_Cat" skeleton at `pawOrder`); a 3 s pause, a 2.5 s pass.
    // Returns Body, for the caller's ghost tool.
    static engine::GameObject& HintPass(engine::Engine& engine, engine::Transform& holder, RevealHintPass& info,
                                        engine::Vec3 start, const std::vector<engine::Vec3>& path, int pawOrder);
    // The sparkle "Highlight" a tool plays when it has arrived, not playing.
    static engine::ParticleSystem& Highlight(engine::Engine& engine, engine::Transform& parent);
};

}  // namespace game
