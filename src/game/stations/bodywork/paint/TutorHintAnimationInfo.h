#pragma once

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "game/stations/bodywork/kit/RevealHintPass.h"

// The spray can's record; namesakes of it live in the idle-tutorial kit and in the grinder's namespace.
namespace game::PaintTools {

// The spray can's hint paw, as the scene sets it, with the ghost can that travels with the paw.
struct TutorHintAnimationInfo : RevealHintPass {
    engine::WeakRef<engine::Transform> PaintToolCopyTransform;
};

}  // namespace game::PaintTools
