#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/visit/Win/SubBalloonComponent.h"

namespace game {

// The balloons of the win stage.
class WinBalloonAnimationComponent : public AbstractModuleComponent {
public:
    // Scene values
    std::vector<engine::WeakRef<SubBalloonComponent>> _allSubBallonComponent;

    void Initialize(AbstractModuleModel* module) override;
    // Shows every balloon.
    void StartBalloonAnimation();
    // Makes every balloon whole and hidden again.
    void Clear() override;
};

}  // namespace game
