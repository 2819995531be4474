#pragma once

#include "engine/Core/Event.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/bodywork/derust/SubRustPointComponent.h"

namespace game {

// The grinder's trigger, on the grinder's disc: while Active, every physics step on which a rust stain's collider
// stays inside it reports that stain. The rust microbes read Active too: only a working grinder kills them.
class SubDerustCollideActionController : public AbstractSubModuleComponent {
public:
    engine::Event<SubRustPointComponent&> OnCollideRustPoint;
    bool Active = false;

    void SetActiveState(bool active) { Active = active; }
    void Clear() override { Active = false; }
    void OnTriggerStay2D(engine::Collider2D* other) override;
};

}  // namespace game
