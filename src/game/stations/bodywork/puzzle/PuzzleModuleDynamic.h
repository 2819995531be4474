#pragma once

#include "game/stations/bodywork/puzzle/PuzzleStation.h"

namespace game {

// The part puzzle added on demand by the station-choice hub: the car shows its removable look, the broken parts are
// pulled off and the new ones fitted; then the station removes itself and raises OnComplete. The hub's lift leaves
// the car above the screen, and this station has no lift of its own: it puts the car in the bay at its start, while
// the hub's door still hides it (the move component is fetched and never used). The hub's lift takes the car from
// above the screen again when it brings it back.
class PuzzleModuleDynamic : public PuzzleStation {
public:
    void NextModule() override { Complete(); }
    // RemoveStage of this station, whose callback raises OnComplete.
    void Complete() override;

protected:
    void BuildSteps() override;
    void BeforeStart() override;
};

}  // namespace game
