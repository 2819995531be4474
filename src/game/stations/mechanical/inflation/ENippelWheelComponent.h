#pragma once

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

// The valve of the flat wheel, the hose's drop target: its trigger collider sits on this object. While enabled it
// holds itself at _startPos until the docking step releases it (EnablePos).
class ENippelWheelComponent : public AbstractEntityComponent {
public:
    // Scene values
    // The docking point the hose jumps to.
    engine::WeakRef<engine::Transform> Target;
    // Where the valve is held, local.
    engine::Vec3 _startPos;

    // Any hold still running is stopped and a new one starts.
    void OnEnable() override;
    void OnDisable() override;
    // Stops the hold.
    void EnablePos();
    // Puts the valve at _startPos.
    void StartPos();

    bool Held() const { return _sequence.IsActive(); }

private:
    engine::Sequence _sequence;
};

}  // namespace game
