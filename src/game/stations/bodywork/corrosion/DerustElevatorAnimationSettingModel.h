#pragma once

#include "engine/Core/Vec.h"
#include "game/stations/bodywork/corrosion/DerustElevatorMoveType.h"

namespace game {

// The scene's settings of one move of the corrosion station's lift. Positions are world x and y (z is 0); a
// support size is its width (the start's, for the whole move) and height.
struct DerustElevatorAnimationSettingModel {
    DerustElevatorMoveType Type = DerustElevatorMoveType::Up;
    // The Up move shows the loading screen once the support is higher than EndSupportPos.y / CofficientTime.
    float CofficientTime = 1;
    float DurationAniamtion = 1;
    engine::Vec2 StartSupportPos;
    engine::Vec2 EndSupportPos;
    engine::Vec2 StartElevatorPos;
    engine::Vec2 EndElevatorPos;
    engine::Vec2 StartEntityPos;
    engine::Vec2 EndEntityPos;
};

}  // namespace game
