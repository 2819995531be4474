#pragma once

#include "engine/Core/WeakRef.h"
#include "engine/Render/LineRenderer.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/visit/Hose/SubHoseRendererComponent.h"

namespace game {

// The part through which a tool's component switches its hose: SetHose shows the hose when this part is in use
// and hides it otherwise.
class SubHoseRender : public AbstractSubModuleComponent {
public:
    // Scene values
    // Not read.
    engine::WeakRef<engine::LineRenderer> Line;
    engine::WeakRef<SubHoseRendererComponent> subHoseRenderer;

    // Empties the hose's line.
    void Clear() override;
    virtual void SetHose();
};

}  // namespace game
