#pragma once

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The aim of an idle tutor's ghost water pistol: its local up axis turns toward a point. A part that is off does
// nothing.
class SubTutorWaterPistolRotateComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::Transform> _waterPistolTrans;

    void SearchAngle(engine::Vec3 pos);
    // Back to world rotation zero (a turn of zero duration).
    void EndRotatePistol();
    void Clear() override;

    // The last aim, in degrees about z.
    float Angle() const { return _angle; }

private:
    float _angle = 0;
};

}  // namespace game
