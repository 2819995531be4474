#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/AnimationCurve.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"

namespace Core::System::ModuleTools::ScanningModule {

// The scanning hint's settings: how the cat paw carries a ghost scanner from the scanner to the next broken part.
struct TutorHintAnimationInfo {
    // Seconds of waiting before each demonstration.
    float Delay = 3;
    // Seconds of the paw's travel; above 0.
    float Duration = 1.5f;
    // Seconds the paw holds at the broken part.
    float KeepOnBrokenPartDuration = 1;
    // The ghost's offset from the paw, scaled by the travel's raw progress.
    engine::Vec3 ToolOffset;
    // The travel's progress (0 to 1) to the fraction of the way covered; clamped to 0..1 for the paw.
    engine::AnimationCurve AnimationCurve{{0, 0}, {1, 1}};
    // The paw.
    engine::WeakRef<engine::Transform> FingerTransform;
    // Markers set at the path's ends at each demonstration.
    engine::WeakRef<engine::Transform> StartTransform;
    engine::WeakRef<engine::Transform> EndTransform;
    // The ghost scanner.
    engine::WeakRef<engine::Transform> PaintToolCopyTransform;
    // The paw's skeleton (the animations of Hand_Cat).
    engine::WeakRef<game::LauncherSkeletonAnimation> FingerSkeletonAnimation;
    // The visible root of paw and ghost, shown only during a demonstration.
    engine::WeakRef<engine::GameObject> Body;
};

}  // namespace Core::System::ModuleTools::ScanningModule
