#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"

namespace game {

class ECustomizationObjectsComponent;

// A staggered fly-in of the car's body-kit pieces that ends its module's step when the last piece has landed and
// squashed. No stage starts it.
class WinCustomizationComponent : public AbstractModuleComponent {
public:
    // Scene values
    float _moveAnimationDuration = 0.5f;
    engine::Ease _easeType{engine::Ease::Type::OutBack};
    // The n-th piece (from 0) waits _timeStep x (n + 1) seconds before it flies.
    float _timeStep = 0.15f;

    void Initialize(AbstractModuleModel* module) override;
    void StartAnimation();
    // Drops the sequences, which run on; every chosen piece is back at scale 1 and hidden.
    void Clear() override;

private:
    void End();

    engine::WeakRef<ECustomizationObjectsComponent> _customizationObjectsComponent;
    std::vector<engine::Sequence> _myAnimate;
};

}  // namespace game
