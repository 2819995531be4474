#pragma once

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "game/stations/bodywork/kit/RevealHintPass.h"

// The grinder's record; namesakes of it live in the idle-tutorial kit and in the spray can's namespace.
namespace game::DerustTools {

// The grinder's hint paw, as the scene sets it, with the ghost grinder that travels with the paw.
struct TutorHintAnimationInfo : RevealHintPass {
    engine::WeakRef<engine::Transform> DerustToolCopyTransform;
};

}  // namespace game::DerustTools
