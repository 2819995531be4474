#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/visit/Hose/SubHoseRendererComponent.h"

namespace game {

// The part through which an idle tutor switches one of several ghost hoses, by index.
class SubTutorHoseRender : public AbstractSubModuleComponent {
public:
    // Scene values
    std::vector<engine::WeakRef<SubHoseRendererComponent>> _subHoseRenderer;

    // Empties every hose's line.
    void Clear() override;
    // Shows the hose of that index when this part is in use, else hides it. An index outside the list throws
    // std::out_of_range.
    virtual void SetHose(int index);
};

}  // namespace game
