#pragma once

#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/LineRenderer.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The ghost water jet of an idle tutor: it runs from the ghost pistol's nozzle to a point the tutor gives on every
// frame of a water pass, with a splash where it ends. Line 0 is the reference; the others take its points, line 1
// drawn just behind it. A part that is off does nothing.
class SubTutorWaterLineComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    // At least two lines, line 0 with at least two points; their y axis points along the aim.
    std::vector<engine::WeakRef<engine::LineRenderer>> _lineRenderer;
    // The splash, a skeleton of "s" (animations End and Idle).
    engine::WeakRef<LauncherSkeletonAnimation> _water;
    engine::WeakRef<engine::Transform> _waterTrans;

    // Opens the jet when it is closed and stretches it to `pos` (its depth kept).
    void SetWaterLine(engine::Vec3 pos);
    // Closes the jet (the splash ends) and shrinks it to nothing in 0.1 s.
    void WaterOff();
    // The jet at once to nothing; it stays open.
    void EndWaterLine();
    void Clear() override;

    // The jet's length: its end at (0, d, 1) in line 0's space, the points of every line evenly between line 0's
    // nozzle and that end.
    float WaterDistance() const { return _waterDistance; }
    void SetWaterDistance(float distance);
    bool WaterOpen() const { return _waterOpen; }

private:
    engine::LineRenderer* Line(size_t index) const;

    float _waterDistance = 0;
    bool _waterOpen = false;
};

}  // namespace game
