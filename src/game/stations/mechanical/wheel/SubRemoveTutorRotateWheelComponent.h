#pragma once

#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The wheels of the wheel tutorial's ghost jack: each pass of the jack demonstration spins them once from 0 to
// _rotate (beyond 360, linear), the previous spins stopped. IsUsed off: nothing.
class SubRemoveTutorRotateWheelComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::Vec3 _rotate{0, 0, 720};
    float _timeRotate = 1.5f;
    std::vector<engine::WeakRef<engine::Transform>> _wheels;

    void StartWheelRotate();
    void Clear() override;

    bool Spinning() const;

private:
    std::vector<engine::Sequence> _sequence;
};

}  // namespace game
