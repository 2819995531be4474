#pragma once

#include "engine/Core/Event.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/bodywork/paint/SubPaintProgressPointComponent.h"

namespace game {

// The spray can's trigger, on the can's nozzle: while it is active, every physics step on which a progress point's
// collider stays inside it reports that point.
class SubPaintCollideActionController : public AbstractSubModuleComponent {
public:
    engine::Event<SubPaintProgressPointComponent&> OnCollideProgressPoint;

    void SetActiveState(bool active) { _active = active; }
    bool IsActive() const { return _active; }
    void Clear() override { _active = false; }
    void OnTriggerStay2D(engine::Collider2D* other) override;

private:
    bool _active = false;
};

}  // namespace game
