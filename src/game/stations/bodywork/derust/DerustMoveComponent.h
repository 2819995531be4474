#pragma once

#include "engine/Tween/Sequence.h"
#include "game/stations/bodywork/kit/RevealDriveComponent.h"

namespace game {

// The derust station's car drive (RevealDriveComponent; the scene sets where each run's car starts). An arrival
// ends the station's step only while the station's own object is active: a drive that arrives after the station
// has ended, been hidden or been destroyed changes nothing. The running drive is held so that the on-demand
// station can stop it when it hands back while the car still rolls out.
class DerustMoveComponent : public RevealDriveComponent {
public:
    void MoveAnimation() override;
    void CompleteComponentLogic() override;
    // Kills the running drive, without its arrival, and the wheel spins.
    void StopDrive();

private:
    engine::Sequence _drive;
};

}  // namespace game
