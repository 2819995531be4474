#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/SplinePath.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/AnimationCurve.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"

namespace game {

// What a reveal tool's hint paw shows, as the scene sets it; each tool's own record adds the ghost copy of its
// tool that travels with the paw.
struct RevealHintPass {
    // The pause before each appearance of the paw.
    float Delay = 3;
    // One pass along the path.
    float Duration = 2;
    engine::WeakRef<engine::SplinePath> PathSpline;
    // The elapsed fraction of a pass to the path parameter.
    engine::AnimationCurve AnimationCurve{{0, 0, 1, 1}, {1, 1, 1, 1}};
    // The paw.
    engine::WeakRef<engine::Transform> FingerTransform;
    // The paw's pose (local rotation and scale) at the start and at the end of a pass; a pass begins at
    // StartTransform's position.
    engine::WeakRef<engine::Transform> StartTransform;
    engine::WeakRef<engine::Transform> EndTransform;
    engine::WeakRef<LauncherSkeletonAnimation> FingerSkeletonAnimation;
    // Holds the paw and the ghost; shown only while the paw is out.
    engine::WeakRef<engine::GameObject> Body;
};

}  // namespace game
