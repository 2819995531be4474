#pragma once

#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/TweenHandle.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

class SubDraggableJackComponent;

// Turns the jack trolley's wheels: through the roll-in, with the drag (wheel 0 is the reference), back after a
// wrong drop, on docking and on the roll-away. Every turn travels the whole angle (several turns included). The
// drag turns the wheels by _unitAnimation degrees per unit of the finger's lead, so a scene whose jack rolls left
// has a negative _unitAnimation and the wheels' angle grows; _count counts its wraps past 360.
class SubWheelAnimationJackComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    std::vector<engine::WeakRef<engine::Transform>> _wheels;
    engine::Vec3 _startAngle;
    engine::Vec3 _endAngle;
    float _startTime = 0;
    float _endTime = 0;
    float _unitAnimation = 0;
    float _wheelSpeed = 0.09f;

    // In use: follows the jack step's draggable jack and turns the wheels to _startAngle over _startTime.
    void StartMove();
    // In use: the drag stops the running turns.
    void EndRotate();
    // In use, on each drag event: counts a wrap of wheel 0 and, while the finger leads wheel 0 by more than 0.7 to
    // the left, turns the wheels by the lead.
    void JackMove();
    // In use, after a wrong drop: every wheel turns to -360 x the wraps counted, in 0.5 s.
    void Replace();
    // In use, on docking: every wheel turns one more turn in 0.9 s.
    void EndPosition();
    // Wheel 0's Euler angles; a later step's jack copy takes them.
    engine::Vec3 GetRotateWheel() const;
    // Wheel 0 at these Euler angles (in use or not).
    void SetRotateWheel(engine::Vec3 rotate);
    // In use: the running turns stop and every wheel turns to _endAngle over _endTime (the roll-away).
    void EndMove();
    // In use: the turns stop, the wraps are forgotten and so is the draggable jack.
    void Clear() override;

    int Count() const { return _count; }

private:
    engine::Transform* Wheel(size_t i) const;
    void KillTurns();
    void TurnAll(engine::Vec3 to, float time);
    void Listen(bool listen);

    engine::Vec3 _jackDrag;
    engine::Vec3 _angle;
    std::vector<engine::TweenHandle> _sequence;
    int _count = 0;
    engine::WeakRef<SubDraggableJackComponent> _jackMovable;
};

}  // namespace game
