#pragma once

#include "engine/Core/Vec.h"
#include "game/stations/bodywork/puzzle/PuzzleStation.h"

namespace game {

// The part puzzle as a stage of the visit's stage list: the car drives in wearing its removable look, the broken
// parts are pulled off and the new ones fitted, and the car drives out to x 25 with spinning wheels; then the next
// stage follows. It forbids the parental timer to block as it starts, as the visit's own stages do, since a block
// would hide the station in the middle of a move; the next stage change allows it again.
class PuzzleModule : public PuzzleStation {
public:
    static constexpr engine::Vec3 ExitPosition{25, 0, 0};

    // A car without puzzle parts (the monster truck) is handed on at once, with a warning: a stage list may name
    // this stage for any client.
    void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) override;

    // NextStage of the module system.
    void NextModule() override;
    void Complete() override {}
    // Only once initialised: the module system clears every stage when a visit ends.
    void ClearModule() override;

protected:
    void BuildSteps() override;
    void BeforeStart() override;
};

}  // namespace game
