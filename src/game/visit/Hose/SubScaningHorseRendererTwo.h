#pragma once

#include "game/visit/Hose/SubHoseRendererComponent.h"

namespace game {

// A hose that leaves its line as the scene set it until its end first moves: no SetState when it starts.
class SubScaningHorseRendererTwo : public SubHoseRendererComponent {
public:
    void Start() override {}
};

}  // namespace game
