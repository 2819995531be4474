#pragma once

#include "engine/Core/Vec.h"
#include "game/visit/Lift/ElevatorMoveType.h"

namespace game {

// The scene's settings of one kind of lift move. Positions are world x and y (z is 0); a support size is its
// width (only the start's is used, for the whole move) and height.
struct ElevatorAnimationSettingModel {
    ElevatorMoveType Type = ElevatorMoveType::Up;
    // The Up move shows the curtain once the support is higher than EndSupportPos.y / CofficientTime, so 1
    // never shows it and 2 shows it half-way.
    float CofficientTime = 1;
    float DurationAniamation = 1;
    engine::Vec2 StartSupportPos;
    engine::Vec2 EndSupportPos;
    engine::Vec2 StartElevatorPos;
    engine::Vec2 EndElevatorPos;
    engine::Vec2 StartEntityPos;
    engine::Vec2 EndEntityPos;
};

}  // namespace game
