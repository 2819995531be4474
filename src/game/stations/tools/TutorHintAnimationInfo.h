#pragma once

#include <vector>

#include "engine/Core/SplinePath.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/AnimationCurve.h"

// The kit's record has a namesake in the scanning hint; each lives in a namespace of its own.
namespace game::TutorKit {

// One stage's hand demonstration, as the scene sets it: the hand runs PathSpline in Duration seconds, its path
// parameter eased by AnimCurve, rests TimeAfterShowing seconds and starts over. The path is expected to start at
// StartTransform and end at EndTransform (its ends bound to them), so moving them re-routes the hand.
struct TutorHintAnimationInfo {
    engine::WeakRef<engine::SplinePath> PathSpline;
    // Linear time 0..1 of a pass to the path parameter.
    engine::AnimationCurve AnimCurve{{0, 0, 1, 1}, {1, 1, 1, 1}};
    float Duration = 1.5f;
    float TimeAfterShowing = 1.5f;
    // The hand's start position, start local rotation and start local scale.
    engine::WeakRef<engine::Transform> StartTransform;
    // The hand's end local rotation and end local scale.
    engine::WeakRef<engine::Transform> EndTransform;
    // The hand.
    engine::WeakRef<engine::Transform> HintTrans;
    // The ghosts that travel with the hand.
    std::vector<engine::WeakRef<engine::Transform>> ItemTrans;
};

}  // namespace game::TutorKit
