#pragma once

#include <functional>

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// A later wheel step's jack copy: shown under the car's jack point at the step's start, hidden at its end, and in
// the finale rolled away to _startPos. Off: the copy is neither shown nor hidden and the roll-away calls nothing.
class SubJackEndMoveComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::GameObject> _jack;
    // Where the copy rolls away to (world).
    engine::Vec3 _startPos;
    float _timeMove = 1;

    // In use: the copy stands at the x and z of the car's jack point, at its own height, and shows.
    void SetJack();
    // In use: OnMove first, then the copy moves to _startPos over _timeMove, the whole eased in-sine, then
    // OnComplete.
    void EndMove(std::function<void()> OnComplete, std::function<void()> OnMove);
    void End();
    // In use: the copy is hidden. A roll-away under way goes on.
    void Clear() override;

private:
    engine::Sequence _sequence;
};

}  // namespace game
