#pragma once

#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Routine/Routine.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/visit/Hose/BezierSpline.h"

namespace game {

// A hose between a tool and its machine: a line through _pointsNum + 1 points of one cubic Bezier segment from
// the start point through the two anchors to the end point, read as world positions at each redraw. The end point
// moves with the tool; in every frame in which its transform has changed the line is switched on (whatever
// SetState said), rebuilt and redrawn, and the change flag is cleared. Moving the start or an anchor alone
// redraws nothing. The redraw runs in LateUpdate, so it draws where the frame's input, routines and tweens left
// the tool.
class SubHoseRendererComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::LineRenderer> _line;
    engine::WeakRef<BezierSpline> _spline;
    // Segments of the drawn line.
    int _pointsNum = 50;
    engine::WeakRef<engine::Transform> _startPoint;
    engine::WeakRef<engine::Transform> _startAnchorPoint;
    engine::WeakRef<engine::Transform> _endAnchorPoint;
    engine::WeakRef<engine::Transform> _endPoint;

    // SetState(IsUsed).
    void Start() override;
    void LateUpdate() override;

    // In use: the line on or off as asked; not in use: off.
    void SetState(bool active);
    // The spline becomes the one segment start, start anchor, end anchor, end.
    void RegeneratePath();
    // Samples the spline at i / _pointsNum for i below _pointsNum, then at 1, and hands the line all the points
    // in one call.
    virtual void RenderPath();
    // RegeneratePath, then RenderPath.
    void UpdateLine();
    // Empties the line.
    void Clear() override;

protected:
    std::vector<engine::Vec3> SamplePath() const;
    engine::LineRenderer& Line() const;

private:
    BezierSpline& Spline() const;
    engine::Transform& Point(const engine::WeakRef<engine::Transform>& point, const char* what) const;

    // Written by SetState; nothing reads it.
    bool _active = false;
    // Not used.
    engine::RoutineHandle _pumpCor;
};

}  // namespace game
