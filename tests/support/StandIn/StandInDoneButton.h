#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

// The stand-in's "Done": a tap on it ends the step of its station.
class StandInDoneButton : public engine::Component {
public:
    // Scene values
    engine::WeakRef<AbstractModuleModel> _station;

    void OnPointerUp(const engine::PointerEvent& event) override;
};

}  // namespace game
