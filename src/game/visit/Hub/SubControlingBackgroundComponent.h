#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The garage floor under the lift: hidden while a station plays in the car's place, shown again when the car
// comes back.
class SubControlingBackgroundComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::GameObject> _backBottomPart;

    void EnabledBottomPart();
    void DisableBottomPart();
    // Shows the floor.
    void Clear() override;

private:
    void Show(bool shown);
};

}  // namespace game
