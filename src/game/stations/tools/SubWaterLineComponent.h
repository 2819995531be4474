#pragma once

#include <memory>

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/Material.h"
#include "engine/Tween/TweenHandle.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/cleaning/BubblePistolCollider.h"
#include "game/stations/tools/SubPistolDragComponent.h"

namespace game {

// The water jet: a line from the pistol's nozzle to the spray collider on the aiming point, a mask line on the
// same points, and a splash animation where the jet ends. The jet is drawn from the first movement of a held
// aiming point (a finger held still draws none) and shrinks away in 0.1 s at the release. A part that is off does
// nothing.
class SubWaterLineComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    // The jet; its first point is the nozzle. Its points are local to the line's object, whose y axis is expected
    // to point along the aim (the line sits on the pistol body, which turns towards the aiming point).
    engine::WeakRef<engine::LineRenderer> LineRenderer;
    engine::WeakRef<BubblePistolCollider> _pistolCollider;
    engine::WeakRef<engine::LineRenderer> _mask;
    // The splash, a skeleton of "s" (animations End and Idle).
    engine::WeakRef<LauncherSkeletonAnimation> _water;
    engine::WeakRef<engine::Transform> _waterTrans;
    // The jet's material: its texture repeats along the jet.
    std::shared_ptr<engine::Material> _waterMaterial;

    void SetWaterLine();
    // The splash ends and the jet shrinks to nothing in 0.1 s. Also at the end of the stage.
    void WaterOff();
    void EndWater();
    // The jet at once to nothing; handlers detached.
    void Clear() override;

    // The jet's length: its end at (0, d, 1) in the line's space, every point of both lines evenly between the
    // nozzle and the end, and the texture's x scale d / 3 beyond 6 units, else 2.
    float WaterDistance() const { return _waterDistance; }
    void SetWaterDistance(float distance);

    void WaterLine();

private:
    engine::WeakRef<SubPistolDragComponent> _dragComponent;
    engine::TweenHandle _shrink;
    float _waterDistance = 0;
    bool _waterOpen = false;
};

}  // namespace game
